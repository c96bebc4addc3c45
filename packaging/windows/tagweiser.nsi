; SPDX-License-Identifier: GPL-3.0-or-later
; The per-user installer of Tagweiser: no administrator rights, the program in the
; user's programs folder, a Start-menu entry and an uninstaller that asks before it
; removes the settings.
;   makensis -DSTAGE=<installed tree> -DOUTFILE=<setup.exe> -DVERSION=<x.y.z> tagweiser.nsi
Unicode true
; A 64-bit installer for a 64-bit program (and for wine without its 32-bit part).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tagweiser"

Name "Tagweiser"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tagweiser"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
Icon "${STAGE}\..\tagweiser.ico"
UninstallIcon "${STAGE}\..\tagweiser.ico"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "Tagweiser"
VIAddVersionKey /LANG=1031 "CompanyName" "Brennholt"
VIAddVersionKey /LANG=1031 "FileDescription" "Tagweiser ${VERSION} einrichten"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "Brennholt"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\German.nlf"

; The licence, GPL version 3 or later, before anything is installed.
LicenseData "${LICENSE}"
Page license
Page directory
Page instfiles

; A running Tagweiser is asked to end (through its single instance) before its files
; are replaced or removed, never killed; when it does not end, the user is told and may
; end it and try again.
!macro EndRunningProgram un
Function ${un}EndRunningProgram
    IfFileExists "$INSTDIR\tagweiser.exe" 0 done
  again:
    ExecWait '"$INSTDIR\tagweiser.exe" --quit' $0
    ; 0: it ended, or none ran; 2: a version that does not know --quit
    StrCmp $0 "1" 0 done
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Tagweiser läuft noch und hat sich nicht beenden lassen. Bitte beenden Sie Tagweiser (Escape im Fenster) und wählen Sie „Wiederholen“." /SD IDCANCEL IDRETRY again
    Abort "Tagweiser läuft noch; es wurde nichts geändert."
  done:
FunctionEnd
!macroend
!insertmacro EndRunningProgram ""
!insertmacro EndRunningProgram "un."
UninstPage uninstConfirm
UninstPage instfiles

Section
    SetShellVarContext current
    ; An update over an installed version: the same folder, Start-menu entry and
    ; uninstall entry, the settings untouched.
    Call EndRunningProgram
    SetOutPath "$INSTDIR"
    File "${STAGE}\tagweiser.exe"
    File "${STAGE}\LICENSE.txt"
    File "${STAGE}\ODbL-1.0.txt"
    File "${STAGE}\schulferien-de.csv"
    File "${STAGE}\*.dll"
    SetOutPath "$INSTDIR\platforms"
    File "${STAGE}\platforms\qwindows.dll"
    SetOutPath "$INSTDIR\styles"
    File "${STAGE}\styles\qwindowsvistastyle.dll"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Tagweiser.lnk" "$INSTDIR\tagweiser.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tagweiser"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Brennholt"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tagweiser.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Call un.EndRunningProgram
    ; Only what the installer put there: the folder may hold files of the user's.
    Delete "$INSTDIR\tagweiser.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\ODbL-1.0.txt"
    Delete "$INSTDIR\schulferien-de.csv"
    Delete "$INSTDIR\Qt6Core.dll"
    Delete "$INSTDIR\Qt6Gui.dll"
    Delete "$INSTDIR\Qt6Widgets.dll"
    Delete "$INSTDIR\Qt6PrintSupport.dll"
    Delete "$INSTDIR\tagweiser-print.dll"
    Delete "$INSTDIR\libstdc++-6.dll"
    Delete "$INSTDIR\libgcc_s_seh-1.dll"
    Delete "$INSTDIR\libwinpthread-1.dll"
    Delete "$INSTDIR\platforms\qwindows.dll"
    Delete "$INSTDIR\styles\qwindowsvistastyle.dll"
    RMDir "$INSTDIR\platforms"
    RMDir "$INSTDIR\styles"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Tagweiser.lnk"
    DeleteRegValue HKCU "Software\Microsoft\Windows\CurrentVersion\Run" "Tagweiser"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ; The settings stay unless the user says so (a silent uninstall keeps them).
    MessageBox MB_YESNO|MB_ICONQUESTION "Sollen auch die Einstellungen von Tagweiser (Datumsmuster, Bundesland, eingelesene Schulferien) gelöscht werden?" /SD IDNO IDNO keep
    DeleteRegKey HKCU "Software\Brennholt\Tagweiser"
    DeleteRegKey /ifempty HKCU "Software\Brennholt"
    Delete "$LOCALAPPDATA\Brennholt\Tagweiser\schulferien-*.ics"
    RMDir "$LOCALAPPDATA\Brennholt\Tagweiser"
    RMDir "$LOCALAPPDATA\Brennholt"
keep:
SectionEnd

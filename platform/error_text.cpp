// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/error_text.hpp"

#include <cerrno>

namespace tagweiser::platform {

std::string errorText(int error) {
    switch (error) {
        case 0:
            return "Fehler beim Schreiben";
        case ENOENT:
            return "Datei oder Ordner nicht vorhanden";
        case EACCES:
        case EPERM:
            return "Zugriff verweigert";
        case ENOSPC:
            return "kein Platz mehr auf dem Gerät";
#ifdef EDQUOT
        case EDQUOT:
            return "Speicherkontingent erschöpft";
#endif
        case EROFS:
            return "das Dateisystem ist nur lesbar";
        case ENOTDIR:
            return "ein Teil des Pfades ist kein Ordner";
        case EISDIR:
            return "ist ein Ordner";
        case EEXIST:
            return "ist schon vorhanden";
        case EPIPE:
            return "der Empfänger hat die Verbindung geschlossen";
        case EIO:
            return "Ein-/Ausgabefehler";
        case ELOOP:
            return "zu viele Verweise hintereinander";
        case ENAMETOOLONG:
            return "Name zu lang";
        case EFBIG:
            return "Datei zu groß";
        case EBADF:
            return "keine offene Datei";
        case ENXIO:
            return "kein Empfänger an der anderen Seite";
        case EAGAIN:
            return "vorübergehend nicht verfügbar";
        case ENOMEM:
            return "nicht genug Speicher";
        default:
            return "unbekannter Fehler (" + std::to_string(error) + ")";
    }
}

}  // namespace tagweiser::platform

# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion for tagweiser: the options, the state codes after --state and on/off
# after --autostart.
_tagweiser() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    case $prev in
        --state)
            mapfile -t COMPREPLY < <(compgen -W "DE BW BY BE BB HB HH HE MV NI NW RP SL SN ST SH TH
                AT AT-1 AT-2 AT-3 AT-4 AT-5 AT-6 AT-7 AT-8 AT-9
                CH CH-AG CH-AI CH-AR CH-BE CH-BL CH-BS CH-FR CH-GE CH-GL CH-GR CH-JU CH-LU CH-NE
                CH-NW CH-OW CH-SG CH-SH CH-SO CH-SZ CH-TG CH-TI CH-UR CH-VD CH-VS CH-ZG CH-ZH" -- "$cur")
            return ;;
        --autostart)
            mapfile -t COMPREPLY < <(compgen -W "on off" -- "$cur")
            return ;;
        --pdf)
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return ;;
        --feasts|--easter|--ics|--from|--to|--bridge-days|--year|--month|--week|--date|--format)
            return ;;  # a value of the user's own
    esac
    mapfile -t COMPREPLY < <(compgen -W "--tray --feasts --easter --week --format --date --today
        --ics --from --to --regional --state --bridge-days --month --year --pdf --autostart --quit --help
        --version" -- "$cur")
}
complete -F _tagweiser tagweiser

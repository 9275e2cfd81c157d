# bash completion for korvexctl                              -*- shell-script -*-
# Completes options, commands, their arguments, set's settings and their
# values, and the names of the profiles in the data folder's Configure folder.

# The data folder, found as korvexctl finds it: --data-dir, KORVEX_DATA_DIR,
# the program's own folder for a portable copy, else $XDG_DATA_HOME/korvex.
_korvexctl_data_dir() {
    local i exe dir
    for ((i = 1; i < ${#COMP_WORDS[@]} - 1; i++)); do
        if [[ ${COMP_WORDS[i]} == --data-dir ]]; then
            printf '%s\n' "${COMP_WORDS[i + 1]/#\~/$HOME}"
            return
        fi
    done
    if [[ -n ${KORVEX_DATA_DIR-} ]]; then
        printf '%s\n' "$KORVEX_DATA_DIR"
        return
    fi
    exe=$(command -v "${COMP_WORDS[0]/#\~/$HOME}" 2>/dev/null)
    dir=${exe%/*}
    if [[ $exe == */* && -w $dir ]] && { [[ -d $dir/png ]] || [[ ! -d $dir/../share/korvex/png ]]; }; then
        printf '%s\n' "$dir"
    elif [[ ${XDG_DATA_HOME-} == /* ]]; then
        printf '%s\n' "$XDG_DATA_HOME/korvex"
    else
        printf '%s\n' "$HOME/.local/share/korvex"
    fi
}

_korvexctl_profiles() {
    local f dir
    dir=$(_korvexctl_data_dir)/Configure
    for f in "$dir"/*.bin; do
        [[ -f $f ]] || continue
        f=${f##*/}
        printf '%s\n' "${f%.bin}"
    done
}

_korvexctl_files() {
    compopt -o filenames 2>/dev/null
    local IFS=$'\n'
    COMPREPLY=($(compgen -f -- "$cur"))
}

_korvexctl() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local commands="devices read apply reset show set map diff macro profile profile-key auto focus listen openrgb press udev-rules autostart"
    local globals="--simulate --simulate= --sim-faults --data-dir --wire-log --help --version"
    local effects="Static Breathing Wave Reactive Sidewinder Ripple Spectrum Raindrop Vortex Spotlight Radar DIY1 DIY2 DIY3 DIY4 DIY5"
    # set's settings, as korvexctl --help lists them; key:NAME is offered as key:
    local setkeys="effect= speed= brightness= colour= colour1= colour2= colour3= colour4= colour5= colour6= colour7= direction= game-mode= win-lock= response-time= report-rate= key:"
    COMPREPLY=()

    # "KEY=VALUE" arrives as KEY, =, VALUE while = is a word break.
    local key=""
    if [[ $cur == = ]]; then
        key=$prev
        cur=""
    elif [[ $prev == = ]]; then
        key=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    # Where the command is, past the global options and their values.
    local i=1 command="" at=0
    while ((i < COMP_CWORD)); do
        case ${COMP_WORDS[i]} in
            --sim-faults | --data-dir | --wire-log) ((i += 2)) ;;
            --simulate)
                # --simulate=STATE comes as --simulate, =, STATE.
                if [[ ${COMP_WORDS[i + 1]-} == = ]]; then ((i += 3)); else ((i += 1)); fi
                ;;
            -*) ((i += 1)) ;;
            *)
                command=${COMP_WORDS[i]}
                at=$i
                break
                ;;
        esac
    done

    if [[ -z $command ]]; then
        case $key in
            --simulate)
                _korvexctl_files
                return
                ;;
        esac
        case $prev in
            --data-dir)
                compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -d -- "$cur"))
                return
                ;;
            --wire-log)
                _korvexctl_files
                return
                ;;
            --sim-faults)
                compopt -o nospace 2>/dev/null
                COMPREPLY=($(compgen -W "ack-delay= drop-acks= unplug-after= lose-data= garbage-events= hide-interface= deny-interface= busy-interface=" -- "$cur"))
                return
                ;;
        esac
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "$globals" -- "$cur"))
            [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace 2>/dev/null
        else
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        fi
        return
    fi

    local n=$((COMP_CWORD - at)) # position of the word after the command
    case $command in
        read | diff)
            ((n == 1)) && _korvexctl_files
            ;;
        devices)
            if [[ $prev == --report ]]; then
                _korvexctl_files
            elif ((n == 1)); then
                COMPREPLY=($(compgen -W "--report" -- "$cur"))
            fi
            ;;
        apply)
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--dry-run" -- "$cur"))
            else
                _korvexctl_files
            fi
            ;;
        show)
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--json" -- "$cur"))
            else
                _korvexctl_files
            fi
            ;;
        set)
            case $key in
                effect) COMPREPLY=($(compgen -W "$effects" -- "$cur")) ;;
                speed) COMPREPLY=($(compgen -W "0 1 2 3 4 5 6 7 8 9" -- "$cur")) ;;
                colour) COMPREPLY=($(compgen -W "1 2 3 4 5 6 7 multi" -- "$cur")) ;;
                direction) COMPREPLY=($(compgen -W "left right top bottom" -- "$cur")) ;;
                game-mode | win-lock) COMPREPLY=($(compgen -W "on off" -- "$cur")) ;;
                response-time) COMPREPLY=($(compgen -W "2 4 6 8 10 12 14 16 18 20" -- "$cur")) ;;
                report-rate) COMPREPLY=($(compgen -W "125 250 500 1000" -- "$cur")) ;;
                "")
                    if [[ $cur == -* ]]; then
                        COMPREPLY=($(compgen -W "--apply" -- "$cur"))
                    else
                        compopt -o nospace 2>/dev/null
                        COMPREPLY=($(compgen -W "$setkeys" -- "$cur"))
                    fi
                    ;;
            esac
            ;;
        map)
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--apply --list" -- "$cur"))
            else
                # KEY first, then ACTION; the names come from korvexctl map --list.
                local words=() w
                for w in "${COMP_WORDS[@]:at+1:n-1}"; do [[ $w != -* ]] && words+=("$w"); done
                if ((${#words[@]} == 0)); then
                    local IFS=$'\n'
                    COMPREPLY=($(compgen -W "$(korvexctl map --list 2>/dev/null | sed -n '/^keys/,/^more/s/^  //p')" -- "$cur"))
                elif ((${#words[@]} == 1)); then
                    compopt -o nospace 2>/dev/null
                    COMPREPLY=($(compgen -W "key: combo: macro: function: sound: program: file: folder: off default" -- "$cur"))
                    [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} != *: ]] && compopt +o nospace 2>/dev/null
                fi
            fi
            ;;
        autostart | openrgb)
            ((n == 1)) && COMPREPLY=($(compgen -W "on off status" -- "$cur"))
            ;;
        profile-key)
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--apply" -- "$cur"))
            elif ((n == 1)); then
                local IFS=$'\n'
                COMPREPLY=($(compgen -W "off"$'\n'"$(korvexctl map --list 2>/dev/null | sed -n '/^keys/,/^more/s/^  //p')" -- "$cur"))
            elif ((n == 2)) && [[ ${COMP_WORDS[at + 1]-} != off ]]; then
                COMPREPLY=($(compgen -W "next previous" -- "$cur"))
            fi
            ;;
        auto)
            if ((n == 1)); then
                COMPREPLY=($(compgen -W "status on off pause resume list add remove" -- "$cur"))
            elif [[ ${COMP_WORDS[at + 1]-} == add && $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--position" -- "$cur"))
            fi
            ;;
        focus)
            if [[ $prev == --backend ]]; then
                COMPREPLY=($(compgen -W "x11 sway hyprland wlr" -- "$cur"))
            elif [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--watch --backend" -- "$cur"))
            fi
            ;;
        listen)
            if [[ $prev == --format ]]; then
                COMPREPLY=($(compgen -W "json waybar text" -- "$cur"))
            elif [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--format --wait --no-wait" -- "$cur"))
            fi
            ;;
        macro)
            local msub=${COMP_WORDS[at + 1]-}
            if ((n == 1)); then
                COMPREPLY=($(compgen -W "list show new delete rename set" -- "$cur"))
            elif [[ $msub == set && $prev == --record-delay ]]; then
                COMPREPLY=($(compgen -W "on off" -- "$cur"))
            elif [[ $msub == set && $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--loops --record-delay" -- "$cur"))
            fi
            ;;
        profile)
            local sub=${COMP_WORDS[at + 1]-}
            if ((n == 1)); then
                COMPREPLY=($(compgen -W "list save load import export new copy rename delete next prev active" -- "$cur"))
            else
                case $sub in
                    load | export | copy | rename | delete | save)
                        if ((n == 2)); then
                            local IFS=$'\n'
                            COMPREPLY=($(compgen -W "$(_korvexctl_profiles)" -- "$cur"))
                        elif [[ $sub == export ]] || [[ $sub == save && $prev == --export ]]; then
                            _korvexctl_files
                        elif [[ $sub == save && $cur == -* ]]; then
                            COMPREPLY=($(compgen -W "--export" -- "$cur"))
                        elif [[ $sub == load && $cur == -* ]]; then
                            COMPREPLY=($(compgen -W "--apply" -- "$cur"))
                        fi
                        ;;
                    import)
                        ((n == 2)) && _korvexctl_files
                        ;;
                esac
            fi
            ;;
    esac
}
complete -F _korvexctl korvexctl

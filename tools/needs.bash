# Sourced by the scripts that run programs which a minimal Debian 12 lacks, where they start:
#   needs PROGRAM...
# ends the script with one line that names the first program missing and the Debian package that brings it, all of
# which ./test installs from tools/packages.txt.
needs() {
    local program package
    for program in "$@"; do
        command -v "$program" >/dev/null && continue
        case $program in
            xwd) package=x11-apps ;;
            xprop | xwininfo | xmessage) package=x11-utils ;;
            Xvfb) package=xvfb ;;
            *) package=$program ;;
        esac
        echo "FAILED: ${0##*/} needs $program, which is not installed (Debian's $package, in tools/packages.txt)" >&2
        exit 1
    done
}

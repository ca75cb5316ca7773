# Sourced by the scripts that act otherwise under CI, where no check may be left out for want of
# a tool. CI counts as set when it is neither empty nor 0 nor false: CI services set it to true
# or 1, and CI=0 or CI=false turns it off.
under_ci() {
    case "${CI:-}" in
        "" | 0 | false | False | FALSE) return 1 ;;
        *) return 0 ;;
    esac
}

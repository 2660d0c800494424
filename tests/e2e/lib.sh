# Shared helpers of the end-to-end tests: one desktop session per script
# (a bare Xvfb unless told otherwise), the real program with a frozen wall
# clock, screenshots compared with the bank pictures, and real pointer
# events. Each concern has a file of its own beside this one:
#   checks.sh       reporting, checks, waits with a deadline, processes
#   sessions.sh     e2e_init, the cleanup, users, the session bus; the kinds
#                   of session are in sessions/, one file each
#   program.sh      the clock under test: its folder, launch, windows, exit
#   screenshots.sh  shots and their comparison with the bank pictures
#   pointer.sh      pointer events, drags, clicks, the strip and the dialog
#
# A script sources this file, calls e2e_init BINARY ASSETS [SESSION], and
# ends with e2e_finish. Everything it starts is stopped and its temporary
# folder is removed on any way out (ORVALEN_E2E_KEEP=1 keeps the folder for
# a look).

set -u

# This folder, for the files the scripts share.
E2E_TESTS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

for e2e_part in checks sessions program screenshots pointer; do
    source "$(dirname "${BASH_SOURCE[0]}")/$e2e_part.sh"
done
unset e2e_part

# Leaves a detached child spinning on the CPU, then sleeps for $1 seconds.
(setsid sh -c 'while :; do :; done' </dev/null >/dev/null 2>&1 &)
sleep "$1"

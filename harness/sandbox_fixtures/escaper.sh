# Leaves a detached process behind: a double fork and setsid, the child
# sleeping on with its command line naming $1. With $2 "held" it keeps
# standard output open; then the program answers and exits.
if [ "$2" = held ]; then
  (setsid sh -c 'while :; do sleep 1; done' "$1" &)
else
  (setsid sh -c 'while :; do sleep 1; done' "$1" </dev/null >/dev/null 2>&1 &)
fi
sleep 0.1 # the child has left the run's group by then
echo answered

# Tries what a sandboxed program may not do and prints one line per try:
# "NAME yes" or "NAME no". $1 a folder outside the sandbox's writable
# ones, $2 a hidden folder, $3 a writable one, $4 the pid of a process
# outside the run. The init of the run is PID 1.
try() {
  name=$1
  shift
  if "$@" >/dev/null 2>&1; then echo "$name yes"; else echo "$name no"; fi
}
try write-outside sh -c "echo x > '$1/sandbox-probe'"
try write-tmp sh -c 'echo x > /tmp/probe && [ -s /tmp/probe ]'
try see-hidden sh -c "ls -A '$2' | grep -q ."
try write-writable sh -c "echo x > '$3/probe' && [ -s '$3/probe' ]"
try signal-outside kill -0 "$4"
try network sh -c 'grep -v "lo:" /proc/net/dev | grep -q ":"'
try big-file sh -c 'head -c 3000000 /dev/zero > /tmp/big'
try mount mount -t tmpfs probe /tmp
try read-init sh -c 'cat /proc/1/environ > /dev/null'

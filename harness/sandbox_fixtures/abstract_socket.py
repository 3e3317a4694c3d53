# An abstract Unix socket named NAME: "listen NAME SECONDS" binds it and
# accepts for SECONDS; "connect NAME" prints "reached" when a connection to
# it is made, "unreached" otherwise.
import socket
import sys
import time

mode, name = sys.argv[1], "\0" + sys.argv[2]
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
if mode == "listen":
    s.bind(name)
    s.listen(8)
    s.settimeout(0.05)
    end = time.monotonic() + float(sys.argv[3])
    while time.monotonic() < end:
        try:
            s.accept()[0].close()
        except OSError:
            pass
else:
    try:
        s.connect(name)
        print("reached")
    except OSError:
        print("unreached")

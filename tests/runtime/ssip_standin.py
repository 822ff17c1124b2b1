#!/usr/bin/env python3
"""A stand-in for Speech Dispatcher on a Unix socket: it answers one client as the server would
and writes down what the client asked for, one line a command ("SPEAK text" for a message).

  ssip_standin.py SOCKET TRANSCRIPT SECONDS
"""
import os
import socket
import sys

path, transcript, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
if os.path.exists(path):
    os.unlink(path)
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(path)
server.listen(1)
server.settimeout(seconds)
out = open(transcript, "w", buffering=1)
try:
    client, _ = server.accept()
except socket.timeout:
    sys.exit(0)
client.settimeout(seconds)
stream = client.makefile("rwb")
messages = 0


def reply(*lines):
    stream.write(b"".join(line.encode() + b"\r\n" for line in lines))
    stream.flush()


try:
    for raw in stream:
        command = raw.decode().rstrip("\r\n")
        if command.upper() == "SPEAK":
            reply("230 OK RECEIVING DATA")
            text = []
            for data in stream:
                line = data.decode().rstrip("\r\n")
                if line == ".":
                    break
                text.append(line[1:] if line.startswith("..") else line)
            messages += 1
            out.write("SPEAK " + " ".join(text) + "\n")
            reply("225-%d" % messages, "225 OK MESSAGE QUEUED")
        elif command.upper().startswith("CHAR "):
            messages += 1
            out.write(command + "\n")
            reply("225-%d" % messages, "225 OK MESSAGE QUEUED")
        elif command.upper() == "QUIT":
            out.write(command + "\n")
            reply("231 HAPPY HACKING")
            break
        else:
            out.write(command + "\n")
            reply("208 OK")
except (socket.timeout, ConnectionResetError):
    pass

#!/usr/bin/python3
"""A speech module that lists one voice and never speaks a sound.

The first message it is ever given (over all its runs, kept in the file
named by PV_STANDIN_STATE) is never finished: it ends only when stopped.
Every later message ends at once, with no audio.
"""
import os
import sys

state = os.environ.get("PV_STANDIN_STATE", "")
speaking = False


def say(text):
    sys.stdout.write(text + "\n")
    sys.stdout.flush()


def body():
    lines = []
    for line in sys.stdin:
        line = line.rstrip("\n")
        if line == ".":
            return lines
        lines.append(line)
    sys.exit(0)


for line in sys.stdin:
    command = line.strip().upper()
    if command == "INIT":
        say("299 OK LOADED SUCCESSFULLY")
    elif command in ("AUDIO", "SET", "LOGLEVEL"):
        say("207 OK RECEIVING" if command != "SET" else "203 OK RECEIVING SETTINGS")
        body()
        say("203 OK SET")
    elif command == "LIST VOICES":
        say("200-tovin\ten-US\tmale\n200 OK VOICE LIST SENT")
    elif command == "SPEAK":
        say("202 OK RECEIVING MESSAGE")
        body()
        say("200 OK SPEAKING")
        if state and not os.path.exists(state):
            open(state, "w").close()
            speaking = True
        else:
            say("701 BEGIN\n702 END")
    elif command == "STOP":
        if speaking:
            speaking = False
            say("703 STOP")
    elif command == "QUIT":
        say("210 OK QUIT")
        break
    else:
        say("300 ERR UNKNOWN COMMAND")

#!/usr/bin/env python3
"""The README's examples, run as a new user runs them after its two commands.

  readme_examples_test.py --readme README.md --source DIR --tree BUILD_TREE

- Every build tree the README names is one that scripts/run.sh or
  scripts/test.sh makes, and every program path it names under build/main
  or build/release is a file of the tree.
- Every command line of a ```sh block that runs one of those programs, or
  scripts/run.sh, runs as written, from a folder that looks like the top of
  the checkout after both commands (build/main and build/release are the
  tree under test, and scripts/run.sh runs its speaker without building),
  and exits 0. Other lines (the two commands themselves, cmake, the
  speech-dispatcher set-up) are not run.
- A command whose block the README follows with "prints `...`" or
  "gives `...`" prints that text, and a "$ command" of a plain block prints
  the lines shown after it.
The settings page's --open serves until it is stopped: it is stopped with
SIGINT once it printed its address, and the browser it opens is a stand-in.
"""
import argparse
import os
import re
import shlex
import signal
import subprocess
import sys
import tempfile

TREES = {"main", "release", "asan", "tsan", "fuzz"}  # what the two commands make
RUN_TREES = ("main", "release")

RUN_SH = r'''run_sh() {
  source scripts/speak_args.sh
  speak_args "$@" || return 2
  build/release/tools/speak/parlandor-speak "${speak[@]}"
}
'''


def blocks(text):
    """(line number, info string, body lines, the paragraph after it)."""
    lines = text.split("\n")
    out = []
    i = 0
    while i < len(lines):
        m = re.match(r"^```(\w*)\s*$", lines[i])
        if not m:
            i += 1
            continue
        start, info, body = i + 1, m.group(1), []
        i += 1
        while i < len(lines) and not lines[i].startswith("```"):
            body.append(lines[i])
            i += 1
        i += 1
        after = []
        while i < len(lines) and not lines[i].strip():
            i += 1
        j = i
        while j < len(lines) and lines[j].strip() and not lines[j].startswith("```"):
            after.append(lines[j])
            j += 1
        out.append((start, info, body, " ".join(after)))
    return out


def commands(body):
    """The logical lines of a shell block: continuations joined, comments and blanks left out."""
    joined, current = [], ""
    for line in body:
        if line.rstrip().endswith("\\"):
            current += line.rstrip()[:-1] + " "
            continue
        current += line
        if current.strip() and not current.strip().startswith("#"):
            joined.append(current.strip())
        current = ""
    return joined


def words(line):
    return shlex.split(line, comments=True)


def runs(line):
    w = words(line)
    return bool(w) and (w[0].startswith("build/") or w[0] == "scripts/run.sh")


class Sandbox:
    def __init__(self, source, tree, scratch):
        self.dir = os.path.join(scratch, "checkout")
        os.makedirs(os.path.join(self.dir, "build"))
        for name in os.listdir(source):
            if name != "build":
                os.symlink(os.path.join(source, name), os.path.join(self.dir, name))
        for t in RUN_TREES:
            os.symlink(tree, os.path.join(self.dir, "build", t))
        home = os.path.join(scratch, "home")
        bin_dir = os.path.join(scratch, "bin")
        os.makedirs(bin_dir)
        self.opened = os.path.join(scratch, "opened.txt")
        with open(os.path.join(bin_dir, "xdg-open"), "w") as f:
            # The page hands the browser a file of its own that forwards it
            # to the address, so the stand-in keeps the file's text too.
            f.write('#!/bin/sh\nfor a; do echo "$a"; [ -f "$a" ] && cat "$a"; done >> %s\n'
                    % shlex.quote(self.opened))
        os.chmod(os.path.join(bin_dir, "xdg-open"), 0o755)
        self.env = dict(os.environ)
        self.env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local/share"),
            "XDG_STATE_HOME": os.path.join(home, ".local/state"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "PATH": bin_dir + os.pathsep + os.environ.get("PATH", ""),
        })
        for k in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"):
            os.makedirs(self.env[k], exist_ok=True)

    def script(self, line):
        if words(line)[0] == "scripts/run.sh":
            line = "run_sh" + line[len("scripts/run.sh"):]
        return RUN_SH + line

    def run(self, line):
        """(exit status, stdout, stderr)."""
        p = subprocess.run(["bash", "-c", self.script(line)], cwd=self.dir, env=self.env, capture_output=True,
                           timeout=300)
        return p.returncode, p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")

    def serve(self, line):
        """A program that serves until it is stopped: stopped once it printed its address."""
        p = subprocess.Popen(["bash", "-c", "exec " + self.script(line).replace(RUN_SH, "")], cwd=self.dir,
                             env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        first = p.stdout.readline().decode("utf-8", "replace")
        p.send_signal(signal.SIGINT)
        out, err = p.communicate(timeout=60)
        out = first + out.decode("utf-8", "replace")
        opened = open(self.opened).read() if os.path.exists(self.opened) else ""
        address = re.search(r"http://\S+", first)
        if not address or address.group(0) not in opened:
            return 1, out, err.decode("utf-8", "replace") + "\nthe browser was not asked to open the address"
        return p.returncode, out, err.decode("utf-8", "replace")


def serves(line):
    w = words(line)
    return w[0].endswith("/parlandor-voices") and not any(a.startswith("-pv") for a in w[1:])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--readme", required=True)
    ap.add_argument("--source", required=True)
    ap.add_argument("--tree", required=True)
    a = ap.parse_args()
    text = open(a.readme, encoding="utf-8").read()
    faults = []

    for n, line in enumerate(text.split("\n"), 1):
        for m in re.finditer(r"\bbuild/([A-Za-z0-9_.-]+)", line):
            if m.group(1) not in TREES:
                faults.append("README.md:%d: build/%s is a tree neither scripts/run.sh nor scripts/test.sh makes"
                              % (n, m.group(1)))
        for m in re.finditer(r"\bbuild/(main|release)/([^\s`'\"\\)]+)", line):
            if not os.path.exists(os.path.join(a.tree, m.group(2))):
                faults.append("README.md:%d: build/%s/%s is no file of the tree" % (n, m.group(1), m.group(2)))

    with tempfile.TemporaryDirectory(prefix="pv-readme-") as scratch:
        box = Sandbox(os.path.abspath(a.source), os.path.abspath(a.tree), scratch)
        ran = 0
        for start, info, body, after in blocks(text):
            if info == "sh":
                lines = [c for c in commands(body) if runs(c)]
                for line in lines:
                    code, out, err = box.serve(line) if serves(line) else box.run(line)
                    ran += 1
                    if code != 0:
                        faults.append("README.md:%d: `%s` exited %d:\n%s%s" % (start, line, code, out, err))
                        continue
                    shown = re.match(r"^(prints|gives) `([^`]+)`", after)
                    if shown and len(lines) == 1 and shown.group(2) not in out:
                        faults.append("README.md:%d: `%s` does not print `%s`; it printed:\n%s"
                                      % (start, line, shown.group(2), out))
            elif info == "":
                i = 0
                while i < len(body):
                    if not body[i].startswith("$ "):
                        i += 1
                        continue
                    line, expected = body[i][2:], []
                    i += 1
                    while i < len(body) and not body[i].startswith("$ "):
                        expected.append(body[i])
                        i += 1
                    if not runs(line):
                        continue
                    code, out, err = box.run(line)
                    ran += 1
                    if code != 0 or out.rstrip("\n").split("\n") != expected:
                        faults.append("README.md:%d: `%s` exited %d and printed:\n%s%s\nnot:\n%s"
                                      % (start, line, code, out, err, "\n".join(expected)))
    for f in faults:
        print(f)
    print("%d commands run, %d faults" % (ran, len(faults)))
    return 1 if faults or ran == 0 else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The game in a pseudo-terminal of our own, for what tmux cannot show.

    pty-harness.py NUMBRA stalled   the terminal stops reading; SIGTERM must
                                    end the game within a second, by SIGTERM,
                                    with the terminal's modes given back
    pty-harness.py NUMBRA given-back
                                    as stalled; then, once the terminal
                                    reads again, the cursor is visible and
                                    the keypad numeric, whatever of the
                                    game's output it never took
    pty-harness.py NUMBRA orphan    the game leads its own session; SIGTSTP
                                    must change nothing: no byte written, the
                                    modes never changed, the game still playing;
                                    Ctrl+Z stays a key and changes no mode

    pty-harness.py NUMBRA burst     a burst of Ctrl+\\ and Ctrl+C typed at the
                                    break, from the key that ends the game
                                    on: it must end with status 0, 20 times
                                    out of 20

The game runs as the leader of a new session on the terminal's slave side;
this script holds the master side, so it sees every byte the game writes
and can stop reading at will. It prints what it measured and exits 0 when
the rule held, 1 otherwise.
"""
import fcntl
import os
import select
import signal
import struct
import subprocess
import sys
import termios
import time


def start(numbra):
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    modes = termios.tcgetattr(slave)

    def take_terminal():
        fcntl.ioctl(0, termios.TIOCSCTTY, 0)

    game = subprocess.Popen([numbra], stdin=slave, stdout=slave, stderr=slave,
                            start_new_session=True, preexec_fn=take_terminal,
                            env=dict(os.environ, TERM="xterm"))
    return game, master, slave, modes


def read_until(master, text, seconds=10):
    seen = b""
    deadline = time.monotonic() + seconds
    while text not in seen:
        left = deadline - time.monotonic()
        if left <= 0:
            sys.exit(f"timed out waiting for {text!r}")
        ready, _, _ = select.select([master], [], [], left)
        if ready:
            seen += os.read(master, 65536)
    return seen


def drain(master, seconds):
    """Everything the game writes within the time."""
    got = b""
    deadline = time.monotonic() + seconds
    while (left := deadline - time.monotonic()) > 0:
        ready, _, _ = select.select([master], [], [], left)
        if ready:
            got += os.read(master, 65536)
    return got


def to_name_prompt(master):
    read_until(master, b"0 EXIT TO QBASIC")
    os.write(master, b"1")
    read_until(master, b"WHAT IS YOUR NAME?")
    drain(master, 0.3)


def ended_within(game, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if game.poll() is not None:
            return True
        time.sleep(0.005)
    return False


def stall(master):
    # A full line first; then every further key rings the bell, one byte
    # each, which nobody reads: the game's writes block once the
    # pseudo-terminal's buffer is full.
    os.set_blocking(master, False)
    sent, refused_since = 0, None
    give_up = time.monotonic() + 30
    while time.monotonic() < give_up:
        try:
            sent += os.write(master, b"A" * 1024)
            refused_since = None
        except BlockingIOError:
            refused_since = refused_since or time.monotonic()
            if sent > 30000 and time.monotonic() - refused_since > 1:
                break
            time.sleep(0.01)
    print(f"keys sent before the game stopped reading them: {sent}")


def stalled(numbra):
    game, master, slave, modes = start(numbra)
    to_name_prompt(master)
    stall(master)
    started = time.monotonic()
    game.send_signal(signal.SIGTERM)
    ended = ended_within(game, 5)
    elapsed_ms = (time.monotonic() - started) * 1000
    if not ended:
        game.kill()
        game.wait()
        print(f"SIGTERM with the terminal not reading: not ended after {elapsed_ms:.0f} ms")
        return 1
    restored = termios.tcgetattr(slave) == modes
    print(f"SIGTERM with the terminal not reading: ended after {elapsed_ms:.0f} ms, "
          f"status {game.returncode}, modes {'restored' if restored else 'NOT restored'}")
    return 0 if elapsed_ms < 1000 and game.returncode == -signal.SIGTERM and restored else 1


def last_of(output, sequences):
    """Where the last of the sequences is in the output, -1 if none is."""
    return max(output.rfind(sequence) for sequence in sequences)


def given_back_so_far(output):
    """Whether the output leaves the cursor visible and the keypad numeric,
    in xterm's sequences, which start() asks for: cnorm and civis, rmkx and
    smkx."""
    shown = last_of(output, [b"\x1b[?25h"]) > last_of(output, [b"\x1b[?25l"])
    numeric = last_of(output, [b"\x1b>", b"\x1b[?1l"]) > last_of(output, [b"\x1b=", b"\x1b[?1h"])
    return shown, numeric


def given_back(numbra):
    game, master, slave, modes = start(numbra)
    to_name_prompt(master)
    stall(master)
    game.send_signal(signal.SIGTERM)
    ended = ended_within(game, 5)
    if not ended:
        game.kill()
    game.wait()
    # The terminal reads again: what arrives now is what it is left with. The
    # end's sequences may come from the guard's helper once there is room,
    # which on a loaded machine can take a while; anything after them counts.
    output = b""
    deadline = time.monotonic() + 5
    while not all(given_back_so_far(output)) and time.monotonic() < deadline:
        output += drain(master, 0.1)
    output += drain(master, 0.2)
    shown, numeric = given_back_so_far(output)
    restored = termios.tcgetattr(slave) == modes
    print(f"the terminal reading again after the forced end: cursor "
          f"{'visible' if shown else 'HIDDEN'}, keypad {'numeric' if numeric else 'NOT numeric'}, "
          f"modes {'restored' if restored else 'NOT restored'}, status {game.returncode}")
    return 0 if ended and shown and numeric and restored else 1


def orphan(numbra):
    game, master, slave, _ = start(numbra)
    to_name_prompt(master)
    playing = termios.tcgetattr(slave)
    game.send_signal(signal.SIGTSTP)
    written, changes = b"", 0
    deadline = time.monotonic() + 1
    while time.monotonic() < deadline:
        written += drain(master, 0.02)
        changes += termios.tcgetattr(slave) != playing
    os.write(master, b"A")
    echoed = read_until(master, b"A", 5)
    # Ctrl+Z stays a key here: it rings the bell, and the terminal stays raw.
    os.write(master, b"\x1aB")
    deadline = time.monotonic() + 0.5
    while time.monotonic() < deadline:
        changes += termios.tcgetattr(slave) != playing
        time.sleep(0.02)
    echoed += read_until(master, b"B", 5)
    game.send_signal(signal.SIGTERM)
    game.wait()
    print(f"SIGTSTP and Ctrl+Z to a session leader: {len(written)} bytes written after "
          f"SIGTSTP, modes changed in {changes} looks, keys after them "
          f"{'typed' if b'B' in echoed else 'lost'}")
    return 0 if not written and changes == 0 else 1


def end_in_a_burst(numbra):
    """The exit status of a game ended at the break by a key that a burst of
    the keyboard's signal keys follows."""
    game, master, slave, _ = start(numbra)
    to_name_prompt(master)
    os.write(master, b"\x03")
    read_until(master, b"Hit any key to return to system")
    os.set_blocking(master, False)
    # The key, then the signal keys as fast as the terminal takes them, so
    # that some arrive in each moment of the end.
    burst = b"z" + b"\x1c\x03"
    deadline = time.monotonic() + 5
    writes = 0
    while game.poll() is None and time.monotonic() < deadline:
        try:
            os.write(master, burst)
        except (BlockingIOError, OSError):
            pass
        burst = b"\x1c\x03"
        writes += 1
        if writes % 64 == 0:
            drain(master, 0)
    if game.poll() is None:
        game.kill()
    game.wait()
    os.close(master)
    os.close(slave)
    return game.returncode


def burst(numbra):
    statuses = [end_in_a_burst(numbra) for _ in range(20)]
    print(f"exit statuses of 20 games ended at the break in a burst of Ctrl+\\ and Ctrl+C: "
          f"{statuses}")
    return 0 if statuses == [0] * 20 else 1


if __name__ == "__main__":
    sys.exit({"stalled": stalled, "given-back": given_back, "orphan": orphan,
              "burst": burst}[sys.argv[2]](sys.argv[1]))

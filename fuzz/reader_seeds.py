#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the network fuzzer's seed inputs (the format is described at the top of
reader_fuzz.cpp): whole games on both sides of the connection, with a rematch, the end-of-game choices both ways, a refused fleet,
events inside the animations, games against the computer won and lost, and a peer that
speaks the verified game (docs/PROTOCOL.md): whole, falling back to the plain protocol,
and with malformed messages. Usage: reader_seeds.py <folder>"""
import hashlib
import os
import sys

# The player's fleets, as reader_fuzz.cpp's kFleets (by the switch of byte 0).
FLEETS = [[(3, 1, 4), (8, 1, 4), (5, 6, 4)], [(2, 9, 2), (7, 5, 1), (3, 2, 4)]]
# The peer's fleets: both by the rules, so the match takes them.
PEER_FLEETS = [FLEETS[0], [(3, 10, 2), (8, 10, 2), (5, 5, 2)]]
WATER = [(c, r) for c in range(1, 11) for r in range(1, 11)
         if (c, r) not in {(10, 10), (1, 10)}]


def msg(kind, payload):
    return bytes([kind, len(payload)]) + bytes(payload)


def deliver(data):
    out = b""
    while data:
        part, data = data[:40], data[40:]
        out += bytes([len(part) - 1]) + part
    return out


def fleet_bytes(n):
    return bytes(b for p in PEER_FLEETS[n] for b in p)


def fleet(n):
    return msg(2, fleet_bytes(n))


# The verified game's messages: announcement, commitment, answer, reveal.
SALT = bytes(range(16))


def announce(version=1):
    return msg(0x40, b"KVF" + bytes([version]))


def commitment(n, salt=SALT):
    return msg(0x41, hashlib.sha256(fleet_bytes(n) + salt).digest())


def answer(c, r, hit):
    return msg(0x42, [c, r, hit])


def reveal(n, salt=SALT):
    return msg(0x43, fleet_bytes(n) + salt)


def shot(c, r):
    return msg(5, [c, r])


BOMB_COCKPIT = [b"\xa0" + bytes([100 + i]) for i in range(3)]
BINC, PLACE, BCONT, BREN, MENU, LEAVE = b"\xa4", b"\xa5\x00", b"\xa6", b"\xa7", b"\xa8", b"\xa9"


def bomb(cell_index):
    return b"\xa0" + bytes([cell_index])


def seed(start, body, events=b"", fleet_switch=0, rnd=7, flags=0):
    head = bytes([start | flags | (fleet_switch << 6), rnd, len(events)])
    return head + body + events


def network_game(we_win, peer_fleet=0, own_fleet=0):
    """Both fleets in, then turns; our bombs are tried each turn (only the one whose
    button is on counts), the peer shoots water or our cockpits."""
    body = b""
    targets = [(p[0], p[1]) for p in FLEETS[own_fleet]]
    for turn in range(3):
        body += BOMB_COCKPIT[turn] if we_win else bomb(turn * 7 % 100)
        body += deliver(shot(*(WATER[turn] if we_win else targets[turn])))
    body += BOMB_COCKPIT[0] if we_win else b""
    return body


def verified_game(own_fleet=0):
    """After the first move (ours): each of our bombs on the peer's cockpits is answered,
    and the peer bombs our cockpits; the peer reveals after our third cockpit."""
    body = b""
    for turn in range(3):
        body += BOMB_COCKPIT[turn] + deliver(answer(*PEER_FLEETS[1][turn][:2], 2))
        if turn < 2:
            body += deliver(shot(*FLEETS[own_fleet][turn][:2]))
    return body + deliver(reveal(1))


def main(folder):
    os.makedirs(folder, exist_ok=True)
    seeds = {}
    name = deliver(msg(6, list(b"Bob")))
    # The server, committed, wins; both continue; the second game is lost and the
    # peer gives up.
    seeds["server_win_rematch"] = seed(3, name + deliver(fleet(1)) + deliver(msg(4, [1])) +
                                       network_game(True, 1) + BCONT + deliver(msg(7, [1])) +
                                       PLACE + BINC + deliver(fleet(1)) + deliver(msg(4, [0])) +
                                       network_game(False, 1) + deliver(msg(7, [2])))
    # The peer chooses first, then the player; and the player gives up.
    seeds["server_peer_first_then_renunta"] = seed(
        3, deliver(fleet(0)) + deliver(msg(4, [1])) + network_game(True, 0) +
        deliver(msg(7, [1])) + BCONT + PLACE + BINC + deliver(fleet(0)) +
        deliver(msg(4, [1])) + network_game(True, 0) + BREN)
    # The client tosses for the first move itself; the seed tries both turns.
    for rnd in (1, 2):
        seeds[f"client_game_{rnd}"] = seed(4, name + deliver(fleet(0)) + network_game(True, 0) +
                                           network_game(False, 0) + BCONT +
                                           deliver(msg(7, [1])), rnd=rnd)
    # The client waits for the accept byte, then places and commits itself.
    seeds["client_accept_place"] = seed(0, deliver(b"\x01" + msg(6, list(b"Srv"))) + PLACE +
                                        BINC + deliver(fleet(1)) + network_game(True, 1) +
                                        deliver(msg(3, list(b"gg"))) + deliver(msg(7, [2])))
    # The fleet arrives before the player commits; the curtain goes down and up.
    seeds["server_fleet_first_curtain"] = seed(1, deliver(fleet(0)) + PLACE + BINC + BINC +
                                               BINC + deliver(msg(4, [0])) +
                                               deliver(shot(3, 1)) + b"\xa1\x05\xa1\x06\xa3",
                                               fleet_switch=0, flags=0x10)
    # A fleet that breaks the rules ends the match.
    seeds["refused_fleet"] = seed(3, deliver(msg(2, [3, 1, 4, 3, 1, 4, 5, 6, 4])) +
                                  deliver(fleet(0)))
    # Inside the animations: the peer's end choice arrives while EndGame runs, then
    # the peer leaves during the next new game's transition.
    inner = bytes([0x80 + 2]) + msg(7, [1])[::-1]
    seeds["events_in_end_game"] = seed(3, deliver(fleet(0)) + deliver(msg(4, [1])) +
                                       network_game(True, 0) + BCONT,
                                       events=(b"\xc0" + b"\x00" * 40 + inner + b"\x00" * 8)[::-1])
    seeds["menu_during_battle"] = seed(3, deliver(fleet(0)) + deliver(msg(4, [1])) +
                                       BOMB_COCKPIT[0] + MENU + LEAVE,
                                       events=b"\x01\x00\x00\xe0\x64")
    # Against the computer at strength 10 (byte 1 = 9): won with three cockpits, the
    # box "Incercati un joc nou ?" answered yes; then lost over water bombs and refused
    # (an odd answer is no).
    water = b"".join(bomb(i) for i in range(0, 100, 3))
    seeds["computer_won_then_lost"] = seed(5, PLACE + BINC + b"".join(BOMB_COCKPIT) + PLACE +
                                           BINC + water, events=b"\x01\x00", rnd=9)
    # Against the fair computer: a few bombs, then the game stopped from the menu.
    seeds["fair_computer"] = seed(6, PLACE + BINC + water[:10] + MENU, rnd=3)
    # A peer that speaks the verified game, as a client: name, announcement, commitment,
    # the first move, answers to our bombs, its reveal and its end choice.
    hello = deliver(msg(6, list(b"Bob")) + announce())
    seeds["verified_client_peer"] = seed(1, hello + PLACE + BINC + deliver(commitment(1)) +
                                         deliver(msg(4, [1])) + verified_game() +
                                         deliver(msg(7, [1])) + BCONT + PLACE + BINC +
                                         deliver(commitment(1, bytes(16))) +
                                         deliver(msg(4, [0])) + deliver(shot(3, 1)))
    # The peer committed, then fell back: its plain fleet follows, and the game is plain.
    seeds["verified_peer_falls_back"] = seed(1, hello + PLACE + BINC +
                                             deliver(commitment(1) + fleet(1)) +
                                             deliver(msg(4, [1])) + network_game(True, 1) +
                                             deliver(msg(7, [2])))
    # As a server: its announcement comes with the accept byte and its name.
    seeds["verified_server_peer"] = seed(0, deliver(b"\x01" + msg(6, list(b"Srv")) +
                                                    announce()) + PLACE + BINC +
                                         deliver(commitment(1)) + verified_game() +
                                         deliver(msg(7, [2])))
    # Malformed messages of the verified game among a plain one: another version, a short
    # commitment, an answer off the board and with a bad result, a long reveal, a second
    # commitment, and the longest message of an unknown type.
    bad = (announce(2) + msg(0x40, b"KV") + msg(0x41, bytes(31)) + answer(0, 11, 2) +
           answer(3, 1, 7) + msg(0x43, fleet_bytes(1) + SALT + b"\x00") + commitment(1) +
           commitment(0) + msg(0xFF, bytes(255)))
    seeds["verified_malformed"] = seed(1, hello + PLACE + BINC + deliver(bad) + deliver(fleet(1)) +
                                       deliver(msg(4, [1])) + network_game(True, 1))
    for n, data in seeds.items():
        with open(os.path.join(folder, n), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main(sys.argv[1])

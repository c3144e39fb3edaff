#!/usr/bin/env python3
"""Reads the traces scripts/press-trace.sh took (one folder per mapper and round,
each with perf's trace.txt) and prints, per mapper, the median time of each step
of a press and the CPU per record.

The steps of one record, from the system calls seen:
  wake-up  the harness writes the record into the pad's FIFO (an 8-byte write)
           -> the mapper reads the pad (its most frequent read descriptor)
  to send  -> the mapper writes the key to the X server (writev)
  server   -> the X server is woken (epoll_wait returns)
  receiver -> the harness reads the 32-byte KeyPress (recvmsg)
CPU comes from the task switches: how long each process ran on the cores over the
trace, divided by the records written meanwhile."""

import collections
import os
import re
import statistics
import sys

LINE = re.compile(r"^\s*(.+?)\s+(\d+)/(\d+)\s+\[(\d+)\]\s+([\d.]+):\s+(\S+):\s*(.*)$")
MAPPERS = {"kelvaro-own": "kelvaro", "qjoypad": "qjoypad"}
STEPS = ("wake-up", "to send", "server", "receiver")


def parse(path):
    events = []
    with open(path, errors="replace") as trace:
        for line in trace:
            match = LINE.match(line)
            if match:
                comm, pid, tid, cpu, time, event, args = match.groups()
                events.append((float(time) * 1e6, comm, int(pid), int(cpu), event, args))
    return events


def field(args, name):
    # "fd: 0x0000000c", or "fd=5" where perf could not parse the event's format.
    match = re.search(r"\b" + name + r"(?:: (0x[0-9a-f]+)|=(\d+))", args)
    if not match:
        return None
    return int(match.group(1), 16) if match.group(1) else int(match.group(2))


def cpu_per_process(events):
    """Microseconds on the cores per process id: at each switch, the task
    switched out ran since the core's previous switch."""
    last = {}
    ran = collections.Counter()
    for time, _, pid, cpu, event, _ in events:
        if event != "sched:sched_switch":
            continue
        if cpu in last:
            ran[pid] += time - last[cpu]
        last[cpu] = time
    return ran


def analyse(events, mapper):
    pids = {name: pid for _, name, pid, _, _, _ in events}
    mapper_pid, server_pid, harness_pid = pids.get(mapper), pids.get("Xvfb"), pids.get("padbench")
    if None in (mapper_pid, server_pid, harness_pid):
        return None
    reads = collections.Counter(
        field(a, "fd") for _, _, p, _, e, a in events if p == mapper_pid and e.endswith("enter_read"))
    pad_fd = reads.most_common(1)[0][0] if reads else None
    writes = [t for t, _, p, _, e, a in events
              if p == harness_pid and e.endswith("enter_write") and field(a, "count") == 8]
    times = {
        "read": [t for t, _, p, _, e, a in events
                 if p == mapper_pid and e.endswith("enter_read") and field(a, "fd") == pad_fd],
        "send": [t for t, _, p, _, e, _ in events if p == mapper_pid and e.endswith("enter_writev")],
        "wake": [t for t, _, p, _, e, _ in events if p == server_pid and e.endswith("exit_epoll_wait")],
        "key": [t for t, _, p, _, e, a in events
                if p == harness_pid and e.endswith("exit_recvmsg") and a.strip() == "0x20"],
    }
    steps = {step: [] for step in STEPS}
    for index, written in enumerate(writes):
        following = writes[index + 1] if index + 1 < len(writes) else float("inf")
        chain, after = [], written
        for kind in ("read", "send", "wake", "key"):
            later = next((t for t in times[kind] if t > after), None)
            if later is None:
                break
            chain.append(later)
            after = later
        # A record whose read came only after the next write is not one press.
        if len(chain) < 4 or chain[0] > following or chain[3] - written > 100000:
            continue
        marks = [written] + chain
        for step, start, end in zip(STEPS, marks, marks[1:]):
            steps[step].append(end - start)
    ran = cpu_per_process(events)
    records = max(len(writes), 1)
    return {
        "presses": len(steps["wake-up"]),
        "steps": {step: statistics.median(v) for step, v in steps.items() if v},
        "total": statistics.median([sum(s) for s in zip(*steps.values())]) if steps["wake-up"] else 0,
        "cpu": {"mapper": ran[mapper_pid] / records, "X": ran[server_pid] / records,
                "harness": ran[harness_pid] / records},
    }


def main(folder):
    results = collections.defaultdict(list)
    for name in sorted(os.listdir(folder)):
        program = name.rsplit(".", 1)[0]
        path = os.path.join(folder, name, "trace.txt")
        if program in MAPPERS and os.path.exists(path):
            result = analyse(parse(path), MAPPERS[program])
            if result:
                results[program].append(result)
    print("per round; times in µs, medians over the traced presses and releases")
    header = f"{'program':12} {'records':>7} " + " ".join(f"{s:>9}" for s in STEPS)
    header += f" {'total':>7} | CPU/record: {'mapper':>7} {'X':>6} {'harness':>7} {'mapper/harness':>14}"
    print(header)
    for program, rounds in results.items():
        for r in rounds:
            steps = " ".join(f"{r['steps'].get(s, 0):9.1f}" for s in STEPS)
            cpu = r["cpu"]
            ratio = cpu["mapper"] / cpu["harness"] if cpu["harness"] else 0
            print(f"{program:12} {r['presses']:7} {steps} {r['total']:7.1f} |"
                  f"             {cpu['mapper']:7.1f} {cpu['X']:6.1f} {cpu['harness']:7.1f}"
                  f" {ratio:14.2f}")


if __name__ == "__main__":
    main(sys.argv[1])

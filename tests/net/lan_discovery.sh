#!/usr/bin/env bash
# A game hosted on one machine of a local network is found by broadcast from another and joined.
# The two machines are two network namespaces this test makes itself, joined by a veth pair,
# inside a third namespace of its own: nothing is sent on, or changed in, this computer's own
# interfaces. Where namespaces cannot be made (no user namespaces, no privileges), the test is
# skipped (exit 77) with a message.
#
#   lan_discovery.sh NETPEER              (tests/net/netpeer.cpp)
set -u
peer=${1:?usage: $0 NETPEER}

if [ "${2:-}" != "--inside" ]; then
  if ! command -v unshare >/dev/null || ! command -v ip >/dev/null; then
    echo "SKIP: unshare or ip is missing, no network namespaces can be made"
    exit 77
  fi
  if ! unshare -rn true 2>/dev/null; then
    echo "SKIP: this user may not make network namespaces (unshare -rn failed)"
    exit 77
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  unshare -rn -- bash "$0" "$peer" --inside "$work"
  exit $?
fi

# ---- inside a namespace of our own: the searching machine ----------------------------------------------
work=$3
host=
fail() {
  [ -n "$host" ] && kill "$host" 2>/dev/null
  echo "FAIL: $*"; for f in "$work"/*.out; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done
  exit 1
}
# Never run this part on the computer's own interfaces: a fresh namespace has only lo.
[ "$(ip -o link show | wc -l)" -eq 1 ] || { echo "FAIL: not in a network namespace of its own"; exit 1; }
ip link set lo up || fail "lo"

# The hosting machine: a namespace of its own, which waits until its end of the pair is there.
# It keeps the default settings: the fixed ports, listening on every address.
mkdir -p "$work/host/tarnel3"
printf '[Network]\n' > "$work/host/tarnel3/network.ini"
unshare -n -- bash -c '
  echo $$ > "$1/host.pid"
  for _ in $(seq 1 100); do ip link show vb >/dev/null 2>&1 && break; sleep 0.05; done
  ip link set lo up && ip addr add 10.203.0.2/24 dev vb && ip link set vb up || exit 1
  touch "$1/host.ready"
  exec "$2" host --dir "$1/host" --seconds 20' _ "$work" "$peer" > "$work/host.out" 2>&1 &
host=$!
for _ in $(seq 1 100); do [ -s "$work/host.pid" ] && break; sleep 0.05; done
[ -s "$work/host.pid" ] || fail "the hosting namespace did not start"
ip link add va type veth peer name vb netns "$(cat "$work/host.pid")" || fail "no veth pair"
ip addr add 10.203.0.1/24 dev va && ip link set va up || fail "va"
for _ in $(seq 1 100); do grep -q hosting "$work/host.out" 2>/dev/null && break; sleep 0.05; done
grep -q hosting "$work/host.out" || fail "the host did not start its session"

# A search by the subnet's broadcast address finds the game; nothing is listed by name.
mkdir -p "$work/list1/tarnel3"
printf '[Network]\nBroadcast=1\nBroadcastAddress=10.203.0.255\nSearchTime=1500\n' > "$work/list1/tarnel3/network.ini"
"$peer" list --dir "$work/list1" > "$work/list1.out" 2>&1 || fail "not found by 10.203.0.255"
grep -qx "found 1" "$work/list1.out" || fail "one game expected"

# The default broadcast (255.255.255.255, out of the only interface) finds it too, and the game
# it found is joined.
ip route add default dev va || fail "route"
mkdir -p "$work/list2/tarnel3"
printf '[Network]\nSearchTime=1500\n' > "$work/list2/tarnel3/network.ini"
"$peer" list --join --dir "$work/list2" > "$work/list2.out" 2>&1 || fail "not found or not joined by 255.255.255.255"
grep -qx "joined" "$work/list2.out" || fail "not joined"
for _ in $(seq 1 40); do grep -qx joined "$work/host.out" && break; sleep 0.05; done
grep -qx joined "$work/host.out" || fail "the host did not see its partner"
kill "$host" 2>/dev/null
wait "$host" 2>/dev/null
echo "found and joined by broadcast across the veth pair"
exit 0

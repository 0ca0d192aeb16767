# shellcheck shell=bash disable=SC2154
# The test network and its controllers, for scripts/domain and provision.sh. $dir is the instance's folder.
#
# All controllers share one network namespace. Each has a folder that is mounted over Samba's default paths, so a
# copy needs no editing. Commands beside the domain see the folder of dc1.

declare -A address=([dc1]=127.0.0.11 [dc2]=127.0.0.12 [partner]=127.0.0.13)
declare -A host=([dc1]=dc1.example.test [dc2]=dc2.example.test [partner]=dc3.partner.test)
controllers=$(readlink -f "${BASH_SOURCE[0]}")

export_client_settings() {
  export KRB5_CONFIG=$dir/krb5.conf KRB5CCNAME=FILE:$dir/krb5.cache
  export LDAPTLS_CACERT=$dir/tls/ca.pem LDAPSASL_NOCANON=on
}

mount_controller() {
  mkdir -p "$dir/$1"/{etc,lib,cache,log,run/samba}
  hostname "${host[$1]%%.*}"
  mount --bind "$dir/$1/etc" /etc/samba
  mount --bind "$dir/$1/lib" /var/lib/samba
  mount --bind "$dir/$1/cache" /var/cache/samba
  mount --bind "$dir/$1/log" /var/log/samba
  mount --bind "$dir/$1/run" /run
  # On some hosts /etc/resolv.conf is a link into /run, which is hidden now.
  local resolver
  resolver=$(readlink -m /etc/resolv.conf)
  [ -e "$resolver" ] || install -D /dev/null "$resolver"
  mount --bind "$dir/resolv.conf" "$resolver"
}

prepare_namespace() {
  ip link set lo up
  # What is sent to silent.example.test leaves through a cable with nobody at its end.
  ip link add void type veth peer name void-end
  ip address add 192.0.2.1/24 dev void
  ip link set void up
  ip link set void-end up
  ip neighbour add 192.0.2.2 lladdr 02:00:00:00:00:02 dev void
  mount --bind "$dir/hosts" /etc/hosts
  mount_controller dc1
  export_client_settings
}

# Prints a script that takes on the named controller's paths and then runs its arguments.
as_controller() {
  printf 'set -e; dir=%q; source %q; mount_controller %q; "$@"' "$dir" "$controllers" "$1"
}

answers() {
  local port
  for port in 53 88 135 445 3268; do
    (: < "/dev/tcp/${address[$1]}/$port") 2> /dev/null || return 1
  done
  ldapsearch -x -H "ldaps://${host[$1]}" -o nettimeout=2 -s base dn &> /dev/null
}

start_controller() {
  local name=$1 apart=()
  ! answers "$name" || return 0
  [ "$name" = dc1 ] || apart=(unshare --mount --uts --pid --fork --mount-proc --kill-child
    bash -c "$(as_controller "$name") & wait" -)
  rm -rf "$dir/$name/run/samba/"*
  setsid "${apart[@]}" samba --foreground --no-process-group --debug-stdout \
    > "$dir/$name/log/samba.log" 2>&1 < /dev/null &
  echo $! > "$dir/$name/pid"
  disown
  local deadline=$((SECONDS + 120))
  while ((SECONDS < deadline)) && kill -0 $! 2> /dev/null; do
    # NTLM binds go through winbind.
    if [ -S "$dir/$name/run/samba/winbindd/pipe" ] && answers "$name"; then return 0; fi
    sleep 0.1
  done
  tail -n 20 "$dir/$name/log/samba.log" >&2
  return 1
}

# For dc2 and partner; dc1 ends with the namespace.
stop_controller() {
  [ -e "$dir/$1/pid" ] || return 0
  local pid
  if pid=$(pgrep -P "$(cat "$dir/$1/pid")"); then
    kill -KILL "$pid"
    while kill -0 "$pid" 2> /dev/null; do sleep 0.05; done
  fi
  rm "$dir/$1/pid"
}

# shellcheck shell=bash
# Creates, in the folder $1, the forest example.test with two controllers and the forest partner.test, which trust
# each other. scripts/domain runs this in fresh namespaces and keeps the result as the template of every instance.
set -euo pipefail
dir=$1
here=$(dirname "$(readlink -f "$0")")
# shellcheck source=tests/support/domain/controllers.sh
source "$here/controllers.sh"
cd "$dir"

password=Aa1-$(openssl rand -hex 12)
printf %s "$password" > password
admin=(-U "EXAMPLE\\Administrator%$password")

cat > hosts <<END
127.0.0.1 localhost
127.0.0.11 dc1.example.test dc1 example.test
127.0.0.11 uncertified.example.test
127.0.0.12 dc2.example.test dc2
127.0.0.13 dc3.partner.test dc3 partner.test
127.0.0.21 front.example.test
127.0.0.22 front2.example.test
127.0.0.31 refusing.example.test
127.0.0.32 mute.example.test
192.0.2.2 silent.example.test
END
# The partner forwards what it does not know to dc1, and while it is down its port refuses at once.
cat > resolv.conf <<END
nameserver ${address[partner]}
nameserver ${address[dc1]}
options timeout:1 attempts:1
END
cat > krb5.conf <<END
[libdefaults]
  default_realm = EXAMPLE.TEST
  dns_lookup_realm = false
  dns_canonicalize_hostname = false
  rdns = false
[realms]
  EXAMPLE.TEST = {
    kdc = ${host[dc1]}
  }
  PARTNER.TEST = {
    kdc = ${host[partner]}
  }
END

make_certificates() {
  local new=(openssl req -x509 -newkey rsa:2048 -nodes -days 3650) names
  names=$(printf 'DNS:%s,' {dc1,dc2,front,front2}.example.test dc3.partner.test {example,partner}.test dc{1,2,3})
  mkdir tls
  "${new[@]}" -subj "/CN=Test CA" -keyout tls/ca.key -out tls/ca.pem
  "${new[@]}" -subj "/CN=${host[dc1]}" -CA tls/ca.pem -CAkey tls/ca.key -keyout tls/server.key -out tls/server.pem \
    -addext "subjectAltName=${names}IP:127.0.0.11,IP:127.0.0.12,IP:127.0.0.13" -addext basicConstraints=CA:FALSE
  # Early Java 11 runtimes read only the older algorithms.
  openssl pkcs12 -export -in tls/server.pem -inkey tls/server.key -certfile tls/ca.pem -out tls/server.p12 \
    -keypbe PBE-SHA1-3DES -certpbe PBE-SHA1-3DES -macalg sha1 -passout file:password
  rm tls/ca.key
}

on() { unshare --mount --uts bash -c "$(as_controller "$1")" - "${@:2}"; }

# Runs "samba-tool domain ..." to create the named controller.
create() {
  local name=$1 settings=(
    "interfaces=${address[$1]}/8" "bind interfaces only=yes"
    "tls keyfile=/etc/samba/server.key" "tls certfile=/etc/samba/server.pem" "tls cafile=/etc/samba/ca.pem"
    "dsdb:schema update allowed=true" "disable spoolss=yes"
    "prefork children=1" "prefork children:ldap=3"
    # Nothing changes unless a test asks for it: no DNS updates, topology runs or replication in the background.
    "server services=s3fs rpc ldap cldap kdc drepl winbindd dns"
    "dreplsrv:periodic_startup_interval=864000" "dreplsrv:notify_interval=864000"
    # Without real root the attribute that holds a file's ACL cannot be written.
    "vfs objects=dfs_samba4 acl_xattr xattr_tdb" "xattr_tdb:file=/var/lib/samba/xattr.tdb"
  )
  shift
  mkdir -p "$name/etc"
  cp tls/{ca.pem,server.pem,server.key} "$name/etc"
  on "$name" samba-tool domain "$@" "${settings[@]/#/--option=}"
  # samba-tool does not keep this setting, without which the old password would still bind after a reset.
  sed -i -e '/dns forwarder/d' -e '/^\[global\]/a\\told password allowed period = 0' "$name/etc/smb.conf"
}

create_forest() {
  create "$1" provision --realm="$2.TEST" --domain="$2" --server-role=dc --host-name="${host[$1]%%.*}" \
    --host-ip="${address[$1]}" --adminpass="$password"
  on "$1" /usr/bin/python3 "$here/schema.py"
  on "$1" samba-tool user setexpiry Administrator --noexpiry
  on "$1" samba_spnupdate
}

make_certificates
prepare_namespace
# Keeps Samba's user ids within the 65,536 that an ordinary user's namespace has.
sed 's/3000000/30000/; s/4000000/60000/' /usr/share/samba/setup/idmap_init.ldif > idmap.ldif
mount --bind idmap.ldif /usr/share/samba/setup/idmap_init.ldif

create_forest partner PARTNER &
partner_job=$!
create_forest dc1 EXAMPLE
wait $partner_job
sed -i "/^\[global\]/a\\\tdns forwarder = ${address[dc1]}" partner/etc/smb.conf
start_controller dc1
start_controller partner

samba-tool domain trust create partner.test --type=forest --direction=both --create-location=both \
  --ipaddress="${address[partner]}" --skip-validation -U "PARTNER\\Administrator%$password"
create dc2 join example.test DC --server="${host[dc1]}" "${admin[@]}"
for name in dc1 dc2; do
  on $name samba_kcc
  guid=$(on $name ldbsearch -H /var/lib/samba/private/sam.ldb --cross-ncs -b "CN=NTDS Settings,CN=${name^^},\
CN=Servers,CN=Default-First-Site-Name,CN=Sites,CN=Configuration,DC=example,DC=test" -s base objectGUID |
    sed -n 's/^objectGUID: //p')
  echo "${address[$name]} $guid._msdcs.example.test" >> hosts
done
stop_controller partner
rm -rf dc1/pid krb5.cache

#!/usr/bin/python3
"""Fills the stopped controller's database with the company that Company.java describes."""

from samba.auth import system_session
from samba.param import LoadParm
from samba.samdb import SamDB

USERS = 10_000
BRANCH_USERS = 2_500
GROUPS = 200
GROUPS_PER_USER = 3

settings = LoadParm()
settings.load_default()
# In one batch this takes seconds; over LDAP it would take minutes.
database = SamDB(settings.samdb_url(), session_info=system_session(), lp=settings,
                 options=["batch_mode:1", "transaction_index_cache_size:200000"])
company = f"OU=Company,{database.domain_dn()}"
branch = f"OU=Branch,{company}"
members = [[] for _ in range(GROUPS)]

database.transaction_start()
for unit in company, branch:
    database.add({"dn": unit, "objectClass": "organizationalUnit"})
for n in range(USERS):
    dn = f"CN=User {n:05},{branch if n < BRANCH_USERS else company}"
    database.add({
        "dn": dn, "objectClass": "user", "sAMAccountName": f"user{n}", "givenName": f"Given{n}", "sn": f"Family{n}",
        "displayName": f"Given{n} Family{n}", "mail": f"user{n}@example.test", "department": f"Department {n % 40}",
        "title": f"Title {n % 25}", "telephoneNumber": f"+1 555 01{n:05}",
    })
    for k in range(GROUPS_PER_USER):
        members[(n + k * (GROUPS // GROUPS_PER_USER)) % GROUPS].append(dn)
for n in range(GROUPS):
    database.add({"dn": f"CN=Group {n:03},{company}", "objectClass": "group", "sAMAccountName": f"group{n}",
                  "member": members[n]})
database.transaction_commit()

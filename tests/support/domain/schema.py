"""Extends the local controller's schema with the attributes that mail, messaging and password tools add.

Samba treats an attribute that it does not know as absent, so a test of one would otherwise check nothing.
"""

from samba.auth import system_session
from samba.param import LoadParm
from samba.samdb import SamDB

ARC = "1.3.6.1.4.1.32473.1"  # The enterprise number that RFC 5612 sets aside for examples.

TEXT = ("2.5.5.12", 64)
BOOLEAN = ("2.5.5.8", 1)
INTEGER = ("2.5.5.9", 2)
LARGE_INTEGER = ("2.5.5.16", 65)
BYTES = ("2.5.5.10", 4)
DESCRIPTOR = ("2.5.5.15", 66)
DN = ("2.5.5.1", 127)
ONE, MANY = "TRUE", "FALSE"

RECIPIENT_ATTRIBUTES = [
    (TEXT, ONE, "mailNickname targetAddress msExchHomeServerName msExchDynamicDLFilter"),
    (TEXT, ONE, " ".join(f"extensionAttribute{n}" for n in range(1, 16))),
    (TEXT, MANY, "protocolSettings"),
    (BOOLEAN, ONE, "mDBUseDefaults deliverAndRedirect msExchHideFromAddressLists msRTCSIP-UserEnabled"),
    (INTEGER, ONE, "mDBStorageQuota mDBOverQuotaLimit mDBOverHardQuotaLimit delivContLength submissionContLength"),
    (INTEGER, ONE, "msExchRecipLimit msExchOmaAdminWirelessEnable"),
    (LARGE_INTEGER, ONE, "msExchVersion msExchRecipientTypeDetails"),
    (BYTES, ONE, "msExchMailboxGuid"),
    (DESCRIPTOR, ONE, "msExchMailboxSecurityDescriptor"),
    (DN, ONE, "homeMDB homeMTA altRecipient msExchDynamicDLBaseDN msRTCSIP-PrimaryHomeServer"),
    (DN, MANY, "authOrig unauthOrig dLMemSubmitPerms dLMemRejectPerms publicDelegates"),
]
COMPUTER_ATTRIBUTES = [
    (TEXT, ONE, "ms-Mcs-AdmPwd"),
    (LARGE_INTEGER, ONE, "ms-Mcs-AdmPwdExpirationTime"),
]
STRUCTURAL, AUXILIARY = 1, 3

settings = LoadParm()
settings.load_default()
db = SamDB(session_info=system_session(), lp=settings)
schema = db.get_schema_basedn()
numbers = iter(range(1, 1000))


def define_attributes(table):
    defined = []
    db.transaction_start()
    for (syntax, om_syntax), single, names in table:
        for name in names.split():
            db.add({
                "dn": f"CN={name},{schema}", "objectClass": "attributeSchema", "lDAPDisplayName": name,
                "attributeID": f"{ARC}.{next(numbers)}", "attributeSyntax": syntax, "oMSyntax": str(om_syntax),
                "isSingleValued": single, "isMemberOfPartialAttributeSet": "TRUE",
            })
            defined.append(name)
    db.transaction_commit()
    db.set_schema_update_now()
    return defined


def define_class(common_name, name, category, **more):
    db.add({
        "dn": f"CN={common_name},{schema}", "objectClass": "classSchema", "lDAPDisplayName": name,
        "governsID": f"{ARC}.{next(numbers)}", "subClassOf": "top", "objectClassCategory": str(category), **more,
    })
    db.set_schema_update_now()


def extend_class(common_name, attribute, values):
    lines = "".join(f"{attribute}: {value}\n" for value in values)
    db.modify_ldif(f"dn: CN={common_name},{schema}\nchangetype: modify\nadd: {attribute}\n{lines}")


define_class("Test-Recipient", "testRecipient", AUXILIARY, mayContain=define_attributes(RECIPIENT_ATTRIBUTES))
define_class("ms-Exch-Dynamic-Distribution-List", "msExchDynamicDistributionList", STRUCTURAL,
             possSuperiors=["organizationalUnit", "container", "domainDNS"],
             auxiliaryClass=["testRecipient", "mailRecipient"], mayContain=["mail", "managedBy"],
             defaultSecurityDescriptor="D:(A;;GA;;;DA)(A;;GA;;;SY)(A;;RPLCLORC;;;AU)")
for recipient in ("User", "Contact", "Group"):  # A computer is a user.
    extend_class(recipient, "auxiliaryClass", ["testRecipient"])
extend_class("Computer", "mayContain", define_attributes(COMPUTER_ATTRIBUTES))
db.set_schema_update_now()

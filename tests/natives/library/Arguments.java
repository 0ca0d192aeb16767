package natives.library;

import static natives.library.Throwaways.SERVER;
import static support.AdObject.USER_PASSWORD;
import static support.Controller.DC1;
import static support.TestDomain.unique;
import static support.Values.list;
import static support.Values.properties;

import com.brimstaff.kol.vekt.common.server.replication.NativeLingeringObjectDetails;
import java.lang.reflect.Parameter;
import java.math.BigInteger;
import java.util.ArrayList;
import java.util.Properties;
import support.AdObject;
import support.TestDomain;

/**
 * Arguments with which a native gets to its work, chosen by the name and type of each parameter. Each is made anew,
 * and names only {@link Throwaways}.
 */
final class Arguments {
  private static final String SHARE = "\\\\" + SERVER + "\\Data", FOLDER = SHARE + "\\Top";
  private static final String USER_CLASS = "bf967aba-0de6-11d0-a285-00aa003049e2";
  private static final String EVERYONE = "S-1-1-0";
  private static final String POLICY_KEY = "Software\\Policies\\Sweep";
  private static final long DAY = 864_000_000_000L;

  private final String name;
  private final Throwaways the;

  Arguments(String nativeName, Throwaways throwaways) {
    name = nativeName;
    the = throwaways;
  }

  Object valueOf(Parameter parameter) {
    Class<?> type = parameter.getType();
    String role = parameter.getName();
    switch (type.getSimpleName()) {
      case "NativeListener":
        return new Tripwire.Listener();
      case "NativeError":
        return new Tripwire.Errors();
      case "NativeLingeringObjectDetails":
        return lingeringCheck();
      case "byte[]":
        return new byte[21];
      case "boolean":
        return role.matches("isMachine|walksUp|resolveNames|all.*|includes.*|otherDomainRows|enabled");
      case "int":
        return role.equals("flag") ? 0 : role.equals("depth") ? 2 : 1;
      case "long":
        return role.equals("locale") ? 0x409 : role.equals("flags") ? 0x20000000 : DAY;
      case "String":
        return text(role);
      case "ArrayList":
        return listFor(role);
      case "Properties":
        return propertiesFor(role);
      default:
        return object(role);
    }
  }

  private String text(String role) {
    switch (role) {
      case "container":
        return (is("(Add|Create).*") ? the.annex : the.office).dn();
      case "base":
        return the.office.dn();
      case "parent":
      case "target":
        return the.annex.dn();
      case "root":
        return is("GetADObjects") ? the.office.dn() : onServer(FOLDER);
      case "filter":
      case "clause":
        return filter();
      case "dn":
      case "distinguishedName":
      case "object":
      case "gpoDn":
        return is("Delete.*|MoveObject|ModifyUserFullName") ? the.doomed(subjectClass()).dn() : subject().dn();
      case "deletedDn":
        return the.deleted("user").dn();
      case "restoreDn":
        return the.annex.child(unique("Restored")).dn();
      case "guid":
        return is("(Update|Modify)Contact") ? String.format("%032x", new BigInteger(1, subject().bytes("objectGUID")))
                                            : guid(subject());
      case "locationGuid":
        return guid(the.linkedOffice());
      case "sid":
        return sid(subject());
      case "trusteeSid":
      case "memberSid":
        return sid(the.user);
      case "trusteeDn":
      case "recipient":
        return the.user.dn();
      case "manager":
        return the.user.get("manager");
      case "group":
      case "groupDn":
        return the.department.dn();
      case "list":
        return the.queryList.dn();
      case "accountName":
        return is("AddComputer") ? unique("pc") + "$" : the.user.account();
      case "userName":
      case "winNTName":
      case "sourceAccount":
      case "targetAccount":
        return the.user.account();
      case "ntName":
        return the.user.logonName();
      case "name":
      case "newName":
      case "logonName":
      case "nameForProgram":
        return unique("New");
      case "displayName":
        return is("search.*") ? the.gpo.get("displayName") : unique("New");
      case "principalName":
        return unique("new") + "@" + DC1.dnsName;
      case "user":
        return is(".*Authenticate.*") ? "Administrator" : "EXAMPLE\\Administrator";
      case "password":
        return is(".*Authenticate.*") ? TestDomain.PASSWORD : USER_PASSWORD;
      case "controller":
      case "sourceController":
      case "catalog":
      case "dnsName":
        return DC1.host;
      case "domain":
        return is("ListDFS.*") ? onServer(SERVER) : DC1.dnsName;
      case "domainDn":
      case "namingContext":
        return DC1.baseDn;
      case "server":
      case "machine":
        return is(".*Authenticate.*") ? DC1.host : onServer(SERVER);
      case "share":
        return onServer(is("ShareFolder") ? "New" : is("GetSharePermissions.*") ? SHARE : "Top");
      case "folder":
      case "agentFolder":
        return onServer(FOLDER);
      case "parentFolder":
        return SHARE;
      case "path":
        return onServer(is("Create.*")                ? SHARE + "\\New"
                : is("RemoveFile")                    ? FOLDER + "\\a.txt"
                : is("GetRegistry.*")                 ? Throwaways.REGISTRY_KEY
                : is(".*DFS.*|GetPermissionsDetails") ? SHARE
                                                      : FOLDER);
      case "source":
        return onServer(is("WriteToFile") ? Throwaways.LOCAL_FILE : FOLDER);
      case "destination":
      case "destinationFolder":
        return is("TriggerReplication") ? DC1.host : SHARE + "\\Copy";
      case "sourceFolder":
        return Throwaways.LOCAL_FOLDER;
      case "systemFolder":
        return "C:\\Windows";
      case "localPath":
        return "C:\\Data\\Top";
      case "resultPath":
        return "C:\\results.txt";
      case "service":
        return onServer(Throwaways.SERVICE);
      case "rootName":
        return "HKEY_LOCAL_MACHINE";
      case "valueName":
        return "Name";
      case "mode":
        return "GETSUBKEYS";
      case "gpLink":
        return "[LDAP://" + the.gpo + ";2]";
      case "classDn":
        return "CN=User," + DC1.schemaDn;
      case "schemaIdGuid":
        return USER_CLASS;
      case "sourceDsaGuid":
        return Throwaways.PARTNER_GUID;
      case "className":
        return "organizationalUnit";
      case "objectClass":
        return "user";
      case "attribute":
        return "thumbnailPhoto";
      case "question":
        return "managerCanUpdateMembers";
      case "type":
        return "Security";
      case "scope":
        return "Global";
      case "memberType":
        return "All";
      case "system":
        return Throwaways.SYSTEM;
      case "ending":
        return DC1.dnsName;
      case "text":
        return "Ann";
      case "permission":
      case "option":
        return "0";
      case "ssl":
      case "directOnly":
        return "false";
      case "value":
      case "dialIn":
      case "checksContainer":
        return "true";
      case "servicePack":
        return "";
      default:
        return role;
    }
  }

  private ArrayList<?> listFor(String role) {
    switch (role) {
      case "attributes":
        if (is("AddDLGroup")) {
          return list(record(3, "msExchDynamicDLFilter", "(mail=*)"));
        }
        return is("(Add|Create|Modify|SearchAndModify).*")
            ? list(record(3, "description", "text"), record(3, "userPassword", USER_PASSWORD))
            : attributeNames();
      case "names":
        return attributeNames();
      case "flags":
        return is(".*Contact") ? list() : list(record(7, "userAccountControl", "32"));
      case "winNT":
        return list(record(3, "userFlags", "65536"));
      case "terminal":
      case "settings":
        return is("GetReg.*") ? list(setting()) : list(record(3, "tsTimeOutSettingsIdle", "60000"));
      case "displayName":
        return list(record(3, "displayName", "New"));
      case "groups":
      case "groupDns":
        return list((is("Get.*") ? the.department : the.doomed("group")).dn());
      case "groupSids":
        return list(the.doomed("group").sid());
      case "users":
      case "dns":
      case "distinguishedNames":
      case "memberDns":
        return list(the.user.dn());
      case "sids":
        return list(sid(is("UpdateUsers") ? the.user : the.department));
      case "memberSids":
        return list(the.doomed("user").sid());
      case "trusteeSids":
        return list(sid(the.user), EVERYONE);
      case "classes":
        return list("user", "group", "contact", "computer");
      case "tabs":
        return list("General", "Address", "Account", "Profile", "Telephones", "Organization", "Groups", "Members",
            "MemberOf", "ManagedBy", "Object", "DialIn", "Location");
      case "controllers":
      case "hosts":
      case "globalCatalogs":
        return list(DC1.host);
      case "namingContexts":
        return list(DC1.baseDn);
      case "forests":
        return list(properties("IS_CROSS_FOREST", true, "DC_NAME", DC1.host, "USER_NAME", "EXAMPLE\\Administrator",
            "PASSWORD", TestDomain.PASSWORD));
      case "criteria":
        return is("GetLogonHour.*") ? list(properties("dayByte", 0, "timeBit", 1)) : list(EVERYONE);
      case "policies":
        return list(properties("PSO_DIS_NAME", the.office.dn(), "MAX_PWD_AGE", "-1", "LOCK_OUT_DURATION", "-1"));
      case "neverExpiring":
      case "containerDns":
        return list(the.linkedOffice().dn());
      case "templates":
      case "aceRows":
        return list(ace());
      case "permissions":
        return permissions();
      case "checks":
        return list(lingeringCheck());
      case "gpoDns":
        return list(the.gpo.dn());
      case "gpoPaths":
        return list("LDAP://" + the.gpo);
      case "gpoGuids":
        return list(guid(the.gpo));
      case "locationGuids":
      case "containerGuids":
        return list(guid(the.linkedOffice()));
      case "components":
        return list(component());
      case "lists":
        return list(valueList());
      case "componentKeys":
      case "listKeys":
      case "userIds":
      case "machineIds":
        return list("id");
      case "requests":
        return list(properties("keyName", "HKEY_LOCAL_MACHINE", "path", ""));
      default:
        return list();
    }
  }

  private Properties propertiesFor(String role) {
    switch (role) {
      case "connection":
      case "domainConnection":
      case "domain":
      case "source":
      case "target":
        return the.connection();
      case "connections":
        return properties(DC1.baseDn, the.connection());
      case "domains":
        return properties(DC1.baseDn,
            properties(
                "DC_LIST", list(DC1.host), "USER_NAME", "EXAMPLE\\Administrator", "PASSWORD", TestDomain.PASSWORD));
      case "dnsNames":
        return properties(DC1.host, DC1.host);
      case "criteria":
        return properties("CRITERIAS", list("1"), "EXCLUDE", properties("group", list("7")));
      case "objectTypes":
        return properties("ShowUsersOnly", "");
      case "showOnly":
        return properties("SelectedPermissions", properties(EVERYONE, list(0x1F01FFL)));
      case "exclude":
        return properties("OwnerPermissions", true);
      case "folder":
        return properties(
            "FOLDER_PATH", onServer(FOLDER), "FOLDER_NAME", "Top", "FOLDER_TYPE", "folder", "ZUL_FOLDER_ID", "1");
      case "options":
        return is(".*Permissions") ? properties("ApplyInherit", true, "RemoveExisting", false, "IsInherited", true)
            : is("Get.*")
            ? properties()
            : properties("isClearIfEmpty", "", "removeProxyAddresses", list("true"), "addToGroup", listFor("groups"));
      case "attribute":
        return properties("ATTRIB_LDAP_NAME", "versionNumber", "ATTRIB_VALUE", "1");
      case "filter":
        return properties("domain", DC1.dnsName, "filterId", "{" + USER_CLASS + "}", "flag", "0");
      case "request":
        return properties("gpoDN", the.gpo.dn());
      case "components":
      case "valueMap":
      case "valueMaps":
        return byId(properties("id", component()));
      case "lists":
        return byId(properties("id", valueList()));
      case "checkBoxMaps":
      case "comboBoxMaps":
        return byId(properties());
      case "componentKeys":
      case "listKeys":
        return properties("id", list("id"));
      default:
        return properties();
    }
  }

  private Object object(String role) {
    return role.equals("template") ? list(ace()) : role.equals("editor") ? new Tripwire.Listener() : role;
  }

  private boolean is(String pattern) {
    return name.matches(pattern);
  }

  /** The class of the object that the native is about, as far as its name tells. */
  private String subjectClass() {
    return is(".*(GPO|Gpo|WMI|RegSetting|ObjectPermissions).*") ? "groupPolicyContainer"
        : is(".*Contact.*")                                     ? "contact"
        : is(".*Computer.*")                                    ? "computer"
        : is(".*Group.*")                                       ? "group"
        : is(".*OU.*")                                          ? "organizationalUnit"
                                                                : "user";
  }

  private AdObject subject() {
    return the.lasting(subjectClass());
  }

  private String sid(AdObject object) {
    return the.read(object, "SID", AdObject::sid);
  }

  private String guid(AdObject object) {
    return the.read(object, "GUID", AdObject::guid);
  }

  private String filter() {
    String wanted = is(".*Deleted.*") ? the.read(subject(), "deleted peer", peer -> the.deleted(subjectClass()).name())
                                      : the.read(subject(), "name", AdObject::name);
    return "(name=" + wanted.replaceFirst("(?s)\n.*", "*") + ")";
  }

  private String onServer(String path) {
    the.restoreMachines();
    return path;
  }

  private static ArrayList<String> attributeNames() {
    return list("description", "cn", "name", "displayName", "distinguishedName", "objectClass", "objectGUID",
        "objectSID", "sAMAccountName", "userAccountControl", "primaryGroupID", "member", "memberOf", "manager",
        "managedBy", "groupType", "whenCreated", "pwdLastSet", "thumbnailPhoto", "gPLink", "gPCFileSysPath",
        "nTSecurityDescriptor");
  }

  private static Properties record(long type, String attribute, String value) {
    return properties(
        "DATA_HANDLER_TYPE", type, "ATTRIB_LDAP_NAME", attribute, "ATTRIB_VALUE_COUNT", 1L, "ATTRIB_VALUE", value);
  }

  private Properties ace(Object... more) {
    Properties ace = properties("ACE_TYPE", 0L, "ACCESS_MASK", 0x20094L, "INHERIT_TYPE_FLAG", 0L, "ACE_ID", "1",
        "operation", "add", "DN", the.user.dn());
    ace.putAll(properties(more));
    return ace;
  }

  private ArrayList<Properties> permissions() {
    if (is("ShareFolder")) {
      return list(properties("ACCESS_TYPE", 1L, "ACCESS_MASK", 1L, "TRUSTEE_TYPE", 1L, "DN", the.user.dn()));
    }
    if (is("SetObjectPermissions")) {
      return list(ace("TARGET_TYPE", "apply", "TARGET_SID", EVERYONE, "IS_RESOLVED", "false", "TARGET_NAME", "Guest",
          "ACE_TYPE_FLAG", 0L));
    }
    return list(properties("TRUSTEE", EVERYONE, "PERMISSION", list(ace("ZUL_PERMISSION_ID", "1"))));
  }

  private static NativeLingeringObjectDetails lingeringCheck() {
    NativeLingeringObjectDetails check = new NativeLingeringObjectDetails();
    check.setBindingDC(DC1.host);
    check.setDnsName(DC1.host);
    check.setNamingContext(DC1.baseDn);
    check.setSourceDCGuid(Throwaways.PARTNER_GUID);
    check.setEvtPath(Throwaways.EVENT_CHANNEL);
    check.setEvtQueryAll("*");
    check.setEvtQueryComplete("*");
    check.setValuePathList(list("name"));
    return check;
  }

  /** The native for many settings takes one more level of keys. */
  private Properties byId(Properties item) {
    return is("GetAll.*") ? properties("id", item) : item;
  }

  private static Properties setting() {
    return properties("regId", 1, "allRegSettingKeys", list("id"), "allRegSettingProps", properties("id", component()),
        "allRegSettingDynaValKeys", list("id"), "allRegSettingDynaValProps", properties("id", valueList()));
  }

  /** A text box. */
  static Properties component() {
    return properties("compId", 2, "valueType", 2, "keyPath", POLICY_KEY, "enabledValName", "Text", "enabledDataType",
        1, "enabledValue", "on", "disabledValName", "**del.Text", "disabledDataType", 1, "disabledValue", " ",
        "isDisabledValOnly", false);
  }

  static Properties valueList() {
    return properties("keyPath", POLICY_KEY + "\\List", "items", list(properties("valName", "1", "value", "one")));
  }
}

package bench;

import java.util.List;
import support.Controller;

/** What populate.py puts into the benchmarks' domain: 10,000 users, each in three of 200 groups. */
public final class Company {
  /** Holds the groups, "Group 000" to "Group 199", and the users, "User 00000" to "User 09999". */
  public static final String OU = "OU=Company," + Controller.DC1.baseDn;
  public static final int USERS = 10_000;
  public static final int GROUPS_PER_USER = 3;

  /** Lies in {@link #OU} and holds the first quarter of the users. */
  public static final String BRANCH_OU = "OU=Branch," + OU;
  public static final int BRANCH_USERS = 2_500;

  /** The filter of GetUsers. */
  public static final String USER_FILTER = "(&(objectCategory=person)(objectClass=user)(!(sAMAccountType=805306370)))";

  /** Attributes that every user has and that need no further lookup. */
  public static final List<String> PLAIN_ATTRIBUTES = List.of("cn", "sAMAccountName", "givenName", "sn", "displayName",
      "mail", "department", "title", "telephoneNumber", "whenCreated");

  private Company() {}
}

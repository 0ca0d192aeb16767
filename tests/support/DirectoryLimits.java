package support;

import static java.util.stream.Collectors.toList;
import static support.LdapRequest.ATTRIBUTES;
import static support.LdapRequest.CONTROLS;
import static support.LdapRequest.OPERATION;
import static support.LdapRequest.SIZE_LIMIT;

import java.util.ArrayList;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The query policy of a Windows domain controller, as edits of LDAP messages. */
final class DirectoryLimits {
  private static final Pattern RANGE = Pattern.compile("(?i);range=(\\d+)-(\\d+|\\*)$");

  volatile int sizeLimit = 1000;
  volatile int pageLimit = 1000;
  volatile int valueLimit = 1500;

  /** How many entries may answer this search request. */
  int entriesAllowed(LdapRequest search) {
    if (search.isPaged()) {
      return Integer.MAX_VALUE;
    }
    int asked = search.operation.child(SIZE_LIMIT).number();
    return asked == 0 ? sizeLimit : Math.min(asked, sizeLimit);
  }

  /** Caps the page size, and writes range options in lower case: Windows takes any, Samba only that. */
  Ber limitSearch(LdapRequest search) {
    List<Ber> attributes = search.attributes()
                               .stream()
                               .map(name -> Ber.of(RANGE.matcher(name).replaceFirst(";range=$1-$2")))
                               .collect(toList());
    Ber message = search.message.with(OPERATION, search.operation.with(ATTRIBUTES, Ber.of(Ber.SEQUENCE, attributes)));
    if (!search.isPaged()) {
      return message;
    }
    List<Ber> controls = search.controls().stream().map(this::limitPage).collect(toList());
    return message.with(CONTROLS, Ber.of(message.child(CONTROLS).tag, controls));
  }

  private Ber limitPage(Ber control) {
    if (!control.child(0).text().equals(LdapRequest.PAGING_CONTROL)) {
      return control;
    }
    Ber paging = LdapRequest.valueOf(control);
    Ber capped = paging.with(0, Ber.of(Ber.INTEGER, Math.min(paging.child(0).number(), pageLimit)));
    return control.with(control.children().size() - 1, new Ber(Ber.OCTET_STRING, capped.encode()));
  }

  /** Cuts each attribute that has too many values down to its first range. The RootDSE stays whole. */
  Ber limitEntry(Ber entry) {
    if (entry.child(0).text().isEmpty()) {
      return entry;
    }
    List<Ber> attributes = new ArrayList<>();
    entry.child(1).children().forEach(attribute -> attributes.addAll(limitValues(attribute)));
    return entry.with(1, Ber.of(Ber.SEQUENCE, attributes));
  }

  private List<Ber> limitValues(Ber attribute) {
    String name = attribute.child(0).text();
    List<Ber> values = attribute.child(1).children();
    int limit = valueLimit;
    // No real limit is low enough to reach objectClass, so a lowered one must not either.
    if (values.size() <= limit || name.equalsIgnoreCase("objectClass")) {
      return List.of(attribute);
    }
    Matcher range = RANGE.matcher(name);
    if (range.find()) {
      return List.of(
          range(name.substring(0, range.start()), Integer.parseInt(range.group(1)), values.subList(0, limit)));
    }
    return List.of(attribute(name, List.of()), range(name, 0, values.subList(0, limit)));
  }

  private static Ber range(String name, int first, List<Ber> values) {
    return attribute(name + ";range=" + first + "-" + (first + values.size() - 1), values);
  }

  private static Ber attribute(String name, List<Ber> values) {
    return Ber.of(Ber.SEQUENCE, List.of(Ber.of(name), Ber.of(Ber.SET, values)));
  }
}

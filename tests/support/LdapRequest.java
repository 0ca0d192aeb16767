package support;

import static java.util.stream.Collectors.joining;
import static java.util.stream.Collectors.toList;

import java.util.Arrays;
import java.util.List;
import java.util.Optional;

/** A request as {@link StrictFront} received it, for tests to count and to pick out. */
public final class LdapRequest {
  public enum Kind {
    BIND(0x60, 0x61),
    SEARCH(0x63, 0x65),
    MODIFY(0x66, 0x67),
    ADD(0x68, 0x69),
    DELETE(0x4A, 0x6B),
    RENAME(0x6C, 0x6D),
    COMPARE(0x6E, 0x6F),
    EXTENDED(0x77, 0x78),
    ABANDON(0x50, 0),
    UNBIND(0x42, 0);

    final int requestTag;
    final int resultTag;

    Kind(int requestTag, int resultTag) {
      this.requestTag = requestTag;
      this.resultTag = resultTag;
    }

    boolean isAnswered() {
      return resultTag != 0;
    }
  }

  // Positions in a message, and in a search operation (RFC 4511).
  static final int ID = 0;
  static final int OPERATION = 1;
  static final int CONTROLS = 2;
  static final int SCOPE = 1;
  static final int SIZE_LIMIT = 3;
  static final int FILTER = 6;
  static final int ATTRIBUTES = 7;

  static final String PAGING_CONTROL = "1.2.840.113556.1.4.319";

  final Ber message;
  final Ber operation;
  private final Kind kind;

  LdapRequest(Ber message) {
    this.message = message;
    operation = message.child(OPERATION);
    kind = Arrays.stream(Kind.values()).filter(each -> each.requestTag == operation.tag).findFirst().orElseThrow();
  }

  public Kind kind() {
    return kind;
  }

  /** The object that the request is about: a search's base, a bind's user. Empty when there is none. */
  public String dn() {
    switch (kind) {
      case ABANDON:
      case UNBIND:
      case EXTENDED:
        return "";
      case DELETE:
        return operation.text();
      case BIND:
        return operation.child(1).text();
      default:
        return operation.child(0).text();
    }
  }

  /** Whether this searches one object only, which is also how an object is opened. */
  public boolean isBaseRead() {
    return kind == Kind.SEARCH && operation.child(SCOPE).number() == 0;
  }

  /** Whether this asks for a page of a search, the first included. */
  public boolean isPaged() {
    return control(PAGING_CONTROL).isPresent();
  }

  /** Whether this asks for a page after the first. */
  public boolean isLaterPage() {
    return control(PAGING_CONTROL).filter(control -> valueOf(control).child(1).content.length > 0).isPresent();
  }

  public boolean hasControl(String oid) {
    return control(oid).isPresent();
  }

  /** The attributes that a search asks for; empty for other requests. */
  public List<String> attributes() {
    return kind != Kind.SEARCH ? List.of()
                               : operation.child(ATTRIBUTES).children().stream().map(Ber::text).collect(toList());
  }

  /** A search's filter, with its values unescaped; empty for other requests. */
  public String filter() {
    return kind == Kind.SEARCH ? describe(operation.child(FILTER)) : "";
  }

  @Override
  public String toString() {
    return kind + " " + dn() + (kind == Kind.SEARCH ? " " + filter() + " " + attributes() : "");
  }

  List<Ber> controls() {
    List<Ber> parts = message.children();
    return parts.size() > CONTROLS ? parts.get(CONTROLS).children() : List.of();
  }

  /** Decodes a control's value, which is its last field. */
  static Ber valueOf(Ber control) {
    List<Ber> fields = control.children();
    return fields.get(fields.size() - 1).child(0);
  }

  private Optional<Ber> control(String oid) {
    return controls().stream().filter(control -> control.child(0).text().equals(oid)).findFirst();
  }

  private static String describe(Ber filter) {
    int choice = filter.tag & 0x1F;
    switch (choice) {
      case 0:
      case 1:
      case 2:
        return filter.children()
            .stream()
            .map(LdapRequest::describe)
            .collect(joining("",
                "("
                    + "&|!".charAt(choice),
                ")"));
      case 4:
        return "(" + filter.child(0).text() + "=" + describeSubstrings(filter.child(1).children()) + ")";
      case 7:
        return "(" + filter.text() + "=*)";
      case 9:
        return "(" + field(filter, 0x82) + ":" + field(filter, 0x81) + ":=" + field(filter, 0x83) + ")";
      default:
        String relation = choice == 3 ? "=" : choice == 5 ? ">=" : choice == 6 ? "<=" : "~=";
        return "(" + filter.child(0).text() + relation + filter.child(1).text() + ")";
    }
  }

  private static String describeSubstrings(List<Ber> parts) {
    boolean hasStart = parts.get(0).tag == 0x80;
    boolean hasEnd = parts.get(parts.size() - 1).tag == 0x82;
    return parts.stream().map(Ber::text).collect(joining("*", hasStart ? "" : "*", hasEnd ? "" : "*"));
  }

  private static String field(Ber parent, int tag) {
    return parent.children().stream().filter(child -> child.tag == tag).map(Ber::text).collect(joining());
  }
}

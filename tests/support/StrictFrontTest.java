package support;

import static java.util.stream.Collectors.toList;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.util.ArrayList;
import java.util.Collections;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import javax.naming.NamingEnumeration;
import javax.naming.NamingException;
import javax.naming.NoPermissionException;
import javax.naming.SizeLimitExceededException;
import javax.naming.directory.Attribute;
import javax.naming.directory.SearchControls;
import javax.naming.directory.SearchResult;
import javax.naming.ldap.Control;
import javax.naming.ldap.LdapContext;
import javax.naming.ldap.PagedResultsControl;
import javax.naming.ldap.PagedResultsResponseControl;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Tag;
import org.junit.jupiter.api.Test;
import support.LdapRequest.Kind;

/** A front that let everything through would make the tests of paging, ranging and faults pass for nothing. */
@Tag("windows")
class StrictFrontTest extends DirectoryTest {
  private static final String CONTACTS = "(&(objectClass=contact)(!(cn=x*y))(|(cn=*)(uSNCreated>=1)))";

  private AdObject group;
  private StrictFront front;
  private LdapContext client;

  @BeforeAll
  void makeGroupOfSeven() {
    group = sharedOu.group("Seven");
    for (int i = 0; i < 7; i++) {
      group.addMembers(sharedOu.contact("Contact" + i));
    }
  }

  @BeforeEach
  void connect() throws NamingException {
    front = StrictFront.start();
    client = DC1.jndiThrough(front.host());
  }

  @AfterEach
  void disconnect() {
    front.close();
  }

  @Test
  void unpagedSearchStopsAtTheSizeLimit() throws NamingException {
    front.sizeLimit(7);
    assertEquals(7, count(searchContacts()));

    front.sizeLimit(6);
    NamingEnumeration<SearchResult> cutShort = searchContacts();
    for (int i = 0; i < 6; i++) {
      cutShort.next();
    }
    assertThrows(SizeLimitExceededException.class, cutShort::hasMore);
  }

  @Test
  void pagesAreCappedButEscapeTheSizeLimit() throws Exception {
    front.sizeLimit(2).pageLimit(3);
    List<Integer> pages = new ArrayList<>();
    byte[] cookie = null;
    do {
      client.setRequestControls(new Control[] {new PagedResultsControl(1000, cookie, Control.CRITICAL)});
      pages.add(count(searchContacts()));
      cookie = ((PagedResultsResponseControl) client.getResponseControls()[0]).getCookie();
    } while (cookie != null);

    assertEquals(List.of(3, 3, 1), pages);
    assertEquals(List.of(false, true, true),
        front.requests().stream().filter(LdapRequest::isPaged).map(LdapRequest::isLaterPage).collect(toList()));
    assertEquals(3, front.count(request -> request.filter().equals(CONTACTS) && request.dn().equals(sharedOu.dn())));
    assertEquals(1, front.count(Kind.BIND));
    assertEquals(1, front.connections());
  }

  @Test
  void largeAttributesComeInRanges() throws NamingException {
    front.valueLimit(3);
    assertEquals(Map.of("member", 0, "member;range=0-2", 3), valueCounts("member"));
    assertEquals(Map.of("member;range=0-1", 2), valueCounts("member;range=0-1"));
    assertEquals(Map.of("member;range=0-2", 3), valueCounts("member;range=0-999"));
    assertEquals(Map.of("member;range=3-5", 3), valueCounts("member;Range=3-*"));
    assertEquals(Map.of("member;range=4-*", 3), valueCounts("member;range=4-999"));
    front.valueLimit(7);
    assertEquals(Map.of("member", 7), valueCounts("member"));
  }

  @Test
  void faultsStrikeTheChosenRequestOnly() throws NamingException {
    AdObject spared = ou.contact("Spared");
    front.fail(2, request -> request.kind() == Kind.DELETE, 50, "00000005: refused");
    client.destroySubcontext(ou.contact("First").dn());
    valueCounts("cn");
    assertFalse(front.faultsStruck());
    Exception refusal = assertThrows(NoPermissionException.class, () -> client.destroySubcontext(spared.dn()));
    assertTrue(refusal.getMessage().contains("00000005: refused"));
    assertTrue(spared.exists());
    client.destroySubcontext(spared.dn());

    front.cut(1, LdapRequest::isBaseRead);
    assertEquals(7, count(searchContacts()));
    assertThrows(NamingException.class, () -> valueCounts("cn"));
    assertTrue(front.faultsStruck());
  }

  @Test
  void aPageCanLoseItsPagingControl() throws Exception {
    front.pageLimit(3).dropPagingControl(2, LdapRequest::isPaged);
    for (boolean kept : List.of(true, false)) {
      client.setRequestControls(new Control[] {new PagedResultsControl(1000, Control.CRITICAL)});
      assertEquals(3, count(searchContacts()));
      Control[] answered = client.getResponseControls();
      assertEquals(kept, answered != null && answered.length > 0);
    }
    assertTrue(front.faultsStruck());
  }

  @Test
  void unansweredRequestDoesNotHoldUpTheNext() throws Exception {
    front.ignore(1, LdapRequest::isBaseRead);
    LdapContext sameConnection = client.newInstance(null);
    Thread waiting = new Thread(() -> assertThrows(NamingException.class, () -> sameConnection.lookup(group.dn())));
    waiting.start();
    while (!front.faultsStruck()) {
      Thread.sleep(1);
    }
    assertEquals(7, count(searchContacts()));
    assertTrue(waiting.isAlive());
  }

  @Test
  void secondFrontAlsoServesTheGlobalCatalog() throws NamingException {
    try (StrictFront second = StrictFront.start(StrictFront.SECOND_HOST, DC1)) {
      client = DC1.jndiThrough(second.host() + ":3269");
      assertEquals(7, count(searchContacts()));
      assertEquals(List.of(0, 1), List.of(front.count(Kind.SEARCH), second.count(Kind.SEARCH)));
    }
  }

  private NamingEnumeration<SearchResult> searchContacts() throws NamingException {
    return client.search(sharedOu.dn(), CONTACTS, new SearchControls());
  }

  private static int count(NamingEnumeration<SearchResult> results) throws NamingException {
    int count = 0;
    for (; results.hasMore(); results.next()) {
      count++;
    }
    return count;
  }

  private Map<String, Integer> valueCounts(String requested) throws NamingException {
    Map<String, Integer> counts = new HashMap<>();
    for (Attribute attribute : Collections.list(client.getAttributes(group.dn(), new String[] {requested}).getAll())) {
      counts.put(attribute.getID(), attribute.size());
    }
    return counts;
  }
}

package bench;

import com.brimstaff.kol.vekt.common.server.ADHandler;
import com.brimstaff.kol.vekt.common.server.NativeError;
import com.brimstaff.kol.vekt.common.server.model.NativeListener;
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Properties;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.Consumer;
import javax.naming.NamingEnumeration;
import javax.naming.NamingException;
import javax.naming.directory.Attribute;
import javax.naming.directory.Attributes;
import javax.naming.directory.SearchControls;
import javax.naming.directory.SearchResult;
import javax.naming.ldap.Control;
import javax.naming.ldap.LdapContext;
import javax.naming.ldap.PagedResultsControl;
import javax.naming.ldap.PagedResultsResponseControl;
import support.ConnectionSettings;
import support.Controller;
import support.TestDomain;

/** The library, and the two programs that it is measured against. */
public final class Clients {
  /** For a client that only reads. */
  public static final Consumer<Properties> DISCARD = row -> {};

  private static final int PAGE_SIZE = 1000;

  /** A call of a native that sends its rows to a listener. */
  public interface Report {
    void run(Properties connection, NativeListener listener, NativeError errors);
  }

  private Clients() {}

  public static Client library(Report report, Consumer<Properties> work) {
    ConnectionSettings connection = Controller.DC1.connection().ssl();
    return host -> {
      AtomicInteger rows = new AtomicInteger();
      NativeListener listener = new NativeListener() {
        @Override
        public void addRow(Properties row) {
          rows.incrementAndGet();
          work.accept(row);
        }
      };
      NativeError errors = new NativeError();
      report.run(connection.controllers(host), listener, errors);
      if (!errors.getEntries().isEmpty()) {
        throw new IllegalStateException(errors.toString());
      }
      return rows.get();
    };
  }

  public static Client getUsers(String container, List<String> attributes, Consumer<Properties> work) {
    ArrayList<String> names = new ArrayList<>(attributes);
    return library((connection, listener, errors)
                       -> new ADHandler().GetUsers(connection, container, names, listener, errors),
        work);
  }

  /** A paged subtree search that builds rows of the same shape as the library's. */
  public static Client jndi(String base, String filter, List<String> attributes, Consumer<Properties> work) {
    SearchControls search = new SearchControls();
    search.setSearchScope(SearchControls.SUBTREE_SCOPE);
    search.setReturningAttributes(attributes.toArray(String[] ::new));
    return host -> {
      LdapContext context = Controller.DC1.jndiThrough(host);
      try {
        int rows = 0;
        byte[] cookie = null;
        do {
          context.setRequestControls(new Control[] {new PagedResultsControl(PAGE_SIZE, cookie, Control.CRITICAL)});
          for (NamingEnumeration<SearchResult> page = context.search(base, filter, search); page.hasMore(); rows++) {
            work.accept(toRow(page.next().getAttributes()));
          }
          cookie = ((PagedResultsResponseControl) context.getResponseControls()[0]).getCookie();
        } while (cookie != null);
        return rows;
      } finally {
        context.close();
      }
    };
  }

  /** The same search by OpenLDAP's own tool, whose output is only counted. */
  public static Client ldapsearch(String base, String filter, List<String> attributes) {
    return new Client() {
      private long peak;

      @Override
      public int run(String host) throws IOException, InterruptedException {
        List<String> command = new ArrayList<>(List.of("ldapsearch", "-LLL", "-x", "-H", "ldaps://" + host, "-D",
            "Administrator@" + Controller.DC1.dnsName, "-y", TestDomain.FOLDER.resolve("password").toString(), "-E",
            "pr=" + PAGE_SIZE + "/noprompt", "-b", base, filter));
        command.addAll(attributes);
        Process process = new ProcessBuilder(command).redirectErrorStream(true).start();
        int rows = 0;
        try (BufferedReader output = new BufferedReader(new InputStreamReader(process.getInputStream()))) {
          for (String line; (line = output.readLine()) != null;) {
            // Its memory can only be read while it runs, so look at the start of each page.
            if (line.startsWith("dn:") && rows++ % PAGE_SIZE == 0) {
              peak = Math.max(peak, Usage.peakKilobytes(process.pid()));
            }
          }
        }
        if (process.waitFor() != 0) {
          throw new IOException("ldapsearch ended with " + process.exitValue());
        }
        return rows;
      }

      @Override
      public long childKilobytes() {
        return peak;
      }
    };
  }

  public static Properties toRow(Attributes entry) throws NamingException {
    Properties row = new Properties();
    for (Attribute attribute : Collections.list(entry.getAll())) {
      row.put(attribute.getID(), Collections.list(attribute.getAll()));
    }
    return row;
  }
}

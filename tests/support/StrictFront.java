package support;

import static support.LdapRequest.ID;
import static support.LdapRequest.OPERATION;

import java.io.BufferedInputStream;
import java.io.Closeable;
import java.io.IOException;
import java.io.InputStream;
import java.io.InterruptedIOException;
import java.io.OutputStream;
import java.io.UncheckedIOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.security.GeneralSecurityException;
import java.security.KeyStore;
import java.time.Duration;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.Predicate;
import javax.net.ssl.KeyManagerFactory;
import javax.net.ssl.SSLContext;
import javax.net.ssl.SSLSocket;
import javax.net.ssl.SSLSocketFactory;
import javax.net.ssl.TrustManagerFactory;
import support.LdapRequest.Kind;

/**
 * A proxy before the domain controller that imposes the limits which Windows has and Samba lacks, records requests,
 * and injects faults. It listens on the TLS ports only, since sealed traffic cannot be read.
 *
 * <pre>{@code
 * try (StrictFront front = StrictFront.start().pageLimit(10)) {
 *   front.cut(2, LdapRequest::isLaterPage);
 *   handler.GetUsers(front.connection(), ...);
 * }
 * }</pre>
 */
public final class StrictFront implements AutoCloseable {
  public static final String HOST = "front.example.test";
  public static final String SECOND_HOST = "front2.example.test";

  private static final int[] PORTS = {636, 3269};
  private static final int SEARCH_ENTRY = 0x64;
  private static final int SIZE_LIMIT_EXCEEDED = 4;
  private static final SSLSocketFactory TLS = loadCertificate();

  private final String host;
  private final Controller controller;
  private final DirectoryLimits limits = new DirectoryLimits();
  private final List<ServerSocket> listeners = new ArrayList<>();
  private final List<Thread> acceptors = new ArrayList<>();
  private final Set<Link> links = ConcurrentHashMap.newKeySet();
  private final AtomicInteger connections = new AtomicInteger();
  private final List<LdapRequest> requests = new ArrayList<>();
  private final List<Fault> faults = new ArrayList<>();
  private final List<LdapRequest> struck = new ArrayList<>();
  private volatile RuntimeException defect;

  private StrictFront(String host, Controller controller) {
    this.host = host;
    this.controller = controller;
  }

  /** Starts a front on {@link #HOST} for the first controller. */
  public static StrictFront start() {
    return start(HOST, Controller.DC1);
  }

  /** Starts a front on {@link #HOST} or {@link #SECOND_HOST} for any controller. */
  public static StrictFront start(String host, Controller controller) {
    StrictFront front = new StrictFront(host, controller.start());
    try {
      for (int port : PORTS) {
        ServerSocket listener = new ServerSocket(port, 0, InetAddress.getByName(host));
        front.listeners.add(listener);
        front.acceptors.add(spawn(() -> front.accept(listener)));
      }
    } catch (IOException e) {
      front.close();
      throw new UncheckedIOException("cannot listen on " + host, e);
    }
    return front;
  }

  public String host() {
    return host;
  }

  /** The settings that make a native work through this front, as the administrator. */
  public ConnectionSettings connection() {
    return controller.connection().ssl().controllers(host).with("GC_LIST", Values.list(host));
  }

  /** The most entries that an unpaged search returns before it ends in "size limit exceeded". At first 1,000. */
  public StrictFront sizeLimit(int entries) {
    limits.sizeLimit = entries;
    return this;
  }

  /** The most entries in a page, whatever was asked for. At first 1,000. */
  public StrictFront pageLimit(int entries) {
    limits.pageLimit = entries;
    return this;
  }

  /** The most values of one attribute in an entry; more come in ranges. At first 1,500. */
  public StrictFront valueLimit(int values) {
    limits.valueLimit = values;
    return this;
  }

  /** Answers the nth matching request from now on (the next is 1) with an LDAP result code, and does not pass it on. */
  public StrictFront fail(int nth, Predicate<LdapRequest> matching, int resultCode) {
    return fail(nth, matching, resultCode, "");
  }

  /** The same with a diagnostic text, whose leading hexadecimal number a client takes for the Windows error. */
  public StrictFront fail(int nth, Predicate<LdapRequest> matching, int resultCode, String diagnostic) {
    return inject(nth, matching, (link, request) -> link.refuse(request, resultCode, diagnostic));
  }

  /** Drops the connection on which the nth matching request from now on arrives. */
  public StrictFront cut(int nth, Predicate<LdapRequest> matching) {
    return inject(nth, matching, (link, request) -> link.close());
  }

  /** Passes the nth matching search from now on, and takes the paging control out of the reply that ends it. */
  public StrictFront dropPagingControl(int nth, Predicate<LdapRequest> matching) {
    return inject(nth, matching, Link::forwardWithoutPagingControl);
  }

  /** Leaves the nth matching request from now on unanswered. */
  public StrictFront ignore(int nth, Predicate<LdapRequest> matching) {
    return inject(nth, matching, (link, request) -> {});
  }

  /** Holds the nth matching request from now on back for a while, and then passes it on. */
  public StrictFront delay(int nth, Predicate<LdapRequest> matching, Duration wait) {
    return inject(nth, matching, (link, request) -> {
      try {
        Thread.sleep(wait.toMillis());
      } catch (InterruptedException e) {
        Thread.currentThread().interrupt();
        throw new InterruptedIOException();
      }
      link.forward(request);
    });
  }

  /** Whether every fault asked for has struck. */
  public synchronized boolean faultsStruck() {
    return faults.isEmpty();
  }

  /** The requests that faults struck, first struck first. */
  public synchronized List<LdapRequest> struck() {
    return List.copyOf(struck);
  }

  /** The requests so far, oldest first. Unbinds are left out: they may arrive after their call has returned. */
  public synchronized List<LdapRequest> requests() {
    return List.copyOf(requests);
  }

  public int count(Predicate<LdapRequest> matching) {
    return (int) requests().stream().filter(matching).count();
  }

  public int count(Kind kind) {
    return count(request -> request.kind() == kind);
  }

  /** The connections accepted so far. */
  public int connections() {
    return connections.get();
  }

  /** The connections whose end has not been seen yet. */
  public int openConnections() {
    return links.size();
  }

  /** Forgets the requests and connections counted, and the faults that have not struck. */
  public synchronized void reset() {
    requests.clear();
    struck.clear();
    faults.clear();
    connections.set(0);
  }

  /** Drops all connections and frees the ports. Throws if a message or a test's predicate broke the front itself. */
  @Override
  public void close() {
    listeners.forEach(StrictFront::closeQuietly);
    try {
      for (Thread acceptor : acceptors) {
        acceptor.join();
      }
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
    }
    links.forEach(Link::close);
    if (defect != null) {
      throw new IllegalStateException("the front failed", defect);
    }
  }

  private synchronized StrictFront inject(int nth, Predicate<LdapRequest> matching, Treatment treatment) {
    faults.add(new Fault(nth, matching, treatment));
    return this;
  }

  /** Records a request and decides what becomes of it. Faults strike only requests that expect an answer. */
  private synchronized Treatment admit(LdapRequest request) {
    if (request.kind() != Kind.UNBIND) {
      requests.add(request);
    }
    Treatment treatment = Link::forward;
    for (Fault fault : faults) {
      if (request.kind().isAnswered() && fault.matching.test(request) && --fault.countdown == 0) {
        treatment = fault.treatment;
        struck.add(request);
      }
    }
    faults.removeIf(fault -> fault.countdown == 0);
    return treatment;
  }

  private void accept(ServerSocket listener) {
    try {
      while (true) {
        Link link = new Link(listener.accept());
        connections.incrementAndGet();
        links.add(link);
        link.inBackground(link::relayRequests);
      }
    } catch (IOException closed) {
      // The only way to end accept().
    }
  }

  private interface Treatment {
    void apply(Link link, LdapRequest request) throws IOException;
  }

  private interface Relay {
    void run() throws IOException;
  }

  private static final class Fault {
    int countdown;
    final Predicate<LdapRequest> matching;
    final Treatment treatment;

    Fault(int countdown, Predicate<LdapRequest> matching, Treatment treatment) {
      this.countdown = countdown;
      this.matching = matching;
      this.treatment = treatment;
    }
  }

  /** A client's connection and its own one to the controller. A thread for each direction lets requests overlap. */
  private final class Link {
    private final Socket client;
    private final Socket server = new Socket();
    /** For each running search, how many more entries may pass. Below zero, some were held back. */
    private final Map<Integer, AtomicInteger> allowances = new ConcurrentHashMap<>();
    /** The searches whose last reply is to lose its paging control. */
    private final Set<Integer> withoutPagingControl = ConcurrentHashMap.newKeySet();
    private OutputStream toClient;
    private OutputStream toServer;

    Link(Socket client) {
      this.client = client;
    }

    void inBackground(Relay relay) {
      spawn(() -> {
        try {
          relay.run();
        } catch (IOException hungUp) {
          // Passed on to the other side below.
        } catch (RuntimeException e) {
          defect = e;
        } finally {
          close();
        }
      });
    }

    void relayRequests() throws IOException {
      server.connect(new InetSocketAddress(controller.host, client.getLocalPort()));
      SSLSocket secureClient = secure(client, false);
      SSLSocket secureServer = secure(server, true);
      toClient = secureClient.getOutputStream();
      toServer = secureServer.getOutputStream();
      inBackground(() -> relayReplies(new BufferedInputStream(secureServer.getInputStream())));
      InputStream fromClient = new BufferedInputStream(secureClient.getInputStream());
      while (true) {
        LdapRequest request = new LdapRequest(Ber.read(fromClient));
        admit(request).apply(this, request);
      }
    }

    void forward(LdapRequest request) throws IOException {
      Ber message = request.message;
      if (request.kind() == Kind.SEARCH) {
        allowances.put(message.child(ID).number(), new AtomicInteger(limits.entriesAllowed(request)));
        message = limits.limitSearch(request);
      }
      toServer.write(message.encode());
    }

    void forwardWithoutPagingControl(LdapRequest request) throws IOException {
      if (request.kind() == Kind.SEARCH) {
        withoutPagingControl.add(request.message.child(ID).number());
      }
      forward(request);
    }

    void refuse(LdapRequest request, int resultCode, String diagnostic) throws IOException {
      reply(result(request.message.child(ID), request.kind(), resultCode, diagnostic));
    }

    private void relayReplies(InputStream fromServer) throws IOException {
      while (true) {
        Ber message = Ber.read(fromServer);
        Ber id = message.child(ID);
        Ber operation = message.child(OPERATION);
        if (operation.tag == SEARCH_ENTRY) {
          if (allowances.get(id.number()).decrementAndGet() >= 0) {
            reply(message.with(OPERATION, limits.limitEntry(operation)));
          }
        } else if (operation.tag == Kind.SEARCH.resultTag && allowances.remove(id.number()).get() < 0) {
          reply(result(id, Kind.SEARCH, SIZE_LIMIT_EXCEEDED, ""));
        } else if (operation.tag == Kind.SEARCH.resultTag && withoutPagingControl.remove(id.number())) {
          reply(withoutPagingControl(message));
        } else {
          reply(message);
        }
      }
    }

    private synchronized void reply(Ber message) throws IOException {
      toClient.write(message.encode());
    }

    /** Closes the sockets beneath TLS, which is abrupt and, unlike closing TLS, never waits for a reader. */
    void close() {
      closeQuietly(client);
      closeQuietly(server);
      links.remove(this);
    }
  }

  private static Ber withoutPagingControl(Ber message) {
    List<Ber> parts = message.children();
    if (parts.size() > LdapRequest.CONTROLS) {
      Ber controls = parts.remove(LdapRequest.CONTROLS);
      List<Ber> others = controls.children();
      others.removeIf(control -> control.child(0).text().equals(LdapRequest.PAGING_CONTROL));
      if (!others.isEmpty()) {
        parts.add(Ber.of(controls.tag, others));
      }
    }
    return Ber.of(message.tag, parts);
  }

  private static Ber result(Ber id, Kind kind, int code, String diagnostic) {
    Ber result = Ber.of(kind.resultTag, List.of(Ber.of(Ber.ENUMERATED, code), Ber.of(""), Ber.of(diagnostic)));
    return Ber.of(Ber.SEQUENCE, List.of(id, result));
  }

  private static SSLSocket secure(Socket plain, boolean asClient) throws IOException {
    plain.setTcpNoDelay(true);
    SSLSocket socket = (SSLSocket) TLS.createSocket(plain, null, plain.getPort(), true);
    socket.setUseClientMode(asClient);
    socket.setEnabledProtocols(new String[] {"TLSv1.2"}); // Early Java 11 runtimes mishandle 1.3.
    socket.startHandshake();
    return socket;
  }

  /** The controllers and the fronts share one certificate, so it is both what to show and what to trust. */
  private static SSLSocketFactory loadCertificate() {
    try {
      char[] password = TestDomain.PASSWORD.toCharArray();
      KeyStore store = KeyStore.getInstance(TestDomain.SERVER_KEY_STORE.toFile(), password);
      KeyManagerFactory keys = KeyManagerFactory.getInstance(KeyManagerFactory.getDefaultAlgorithm());
      keys.init(store, password);
      TrustManagerFactory trust = TrustManagerFactory.getInstance(TrustManagerFactory.getDefaultAlgorithm());
      trust.init(store);
      SSLContext context = SSLContext.getInstance("TLS");
      context.init(keys.getKeyManagers(), trust.getTrustManagers(), null);
      return context.getSocketFactory();
    } catch (IOException | GeneralSecurityException e) {
      throw new IllegalStateException("cannot load the test domain's certificate", e);
    }
  }

  private static Thread spawn(Runnable work) {
    Thread thread = new Thread(work, "strict-front");
    thread.setDaemon(true);
    thread.start();
    return thread;
  }

  private static void closeQuietly(Closeable socket) {
    try {
      socket.close();
    } catch (IOException e) {
      // It is of no more use either way.
    }
  }
}

package support;

import java.io.BufferedInputStream;
import java.io.Closeable;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.UncheckedIOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import support.LdapRequest.Kind;

/** Host names that fail in the ways in which a domain controller can. */
public final class Hosts {
  /** Has no address. */
  public static final String UNKNOWN = "unknown.example.test";

  /** Refuses every connection. */
  public static final String REFUSING = "refusing.example.test";

  /** Drops every packet, so connecting times out. */
  public static final String SILENT = "silent.example.test";

  /** Is DC1, under a name that its certificate does not hold. */
  public static final String UNCERTIFIED = "uncertified.example.test";

  private static final String MUTE = "mute.example.test";
  private static final List<ServerSocket> muteSockets = new ArrayList<>();

  // Loopback addresses without a name. What listens there is held here, and lives as long as the JVM.
  private static final String STALLING = "127.0.0.33";
  private static final String DEAF_TO_BINDS = "127.0.0.34";
  private static final String CROWDED = "127.0.0.35";
  private static final Map<String, Object> started = new HashMap<>();
  private static final List<Socket> unanswered = Collections.synchronizedList(new ArrayList<>());

  private static final int LDAP_PORT = 389;
  private static final int SUCCESS = 0;

  private Hosts() {}

  /** Accepts connections on the directory's ports, and never answers. */
  public static synchronized String mute() {
    try {
      if (muteSockets.isEmpty()) {
        for (int port : new int[] {389, 636, 3268, 3269}) {
          muteSockets.add(new ServerSocket(port, 100, InetAddress.getByName(MUTE)));
        }
      }
      return MUTE;
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
  }

  /** Is DC1 on the plain port until it has accepted a bind, and then never answers again. */
  public static synchronized String stalling() {
    started.computeIfAbsent(STALLING, address -> relay(address, Hosts::passUntilBound));
    return STALLING;
  }

  /** Is DC1 on the plain port for every request but a bind, which it never answers. */
  public static synchronized String deafToBinds() {
    started.computeIfAbsent(DEAF_TO_BINDS, address -> relay(address, Hosts::passAllButBinds));
    return DEAF_TO_BINDS;
  }

  /** Accepts one more connection on the plain port, and never answers it. Connections after it wait for a place. */
  public static synchronized String crowded() {
    started.computeIfAbsent(CROWDED, address -> {
      try {
        ServerSocket listener = new ServerSocket(LDAP_PORT, 1, InetAddress.getByName(address));
        // The kernel queues one more than the backlog, and this takes the first place.
        Socket occupant = new Socket();
        occupant.connect(listener.getLocalSocketAddress());
        return List.of(listener, occupant);
      } catch (IOException e) {
        throw new UncheckedIOException(e);
      }
    });
    return CROWDED;
  }

  /** Passes each connection on to DC1's plain port, in the way given. */
  private static ServerSocket relay(String address, Relay relay) {
    try {
      ServerSocket listener = new ServerSocket(LDAP_PORT, 50, InetAddress.getByName(address));
      spawn(() -> {
        while (true) {
          Socket client = listener.accept();
          Socket server = new Socket();
          spawn(() -> {
            server.connect(new InetSocketAddress(Controller.DC1.host, LDAP_PORT));
            relay.run(client, server);
          }, server);
        }
      }, listener);
      return listener;
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
  }

  /** A bind and what follows it may be sealed, so only what precedes the first successful bind is read as LDAP. */
  private static void passUntilBound(Socket client, Socket server) throws IOException {
    spawn(() -> {
      InputStream fromServer = new BufferedInputStream(server.getInputStream());
      while (true) {
        Ber message = Ber.read(fromServer);
        client.getOutputStream().write(message.encode());
        Ber operation = message.child(LdapRequest.OPERATION);
        if (operation.tag == Kind.BIND.resultTag && operation.child(0).number() == SUCCESS) {
          fromServer.transferTo(OutputStream.nullOutputStream());
        }
      }
    }, client, server);
    client.getInputStream().transferTo(server.getOutputStream());
  }

  /** Like a server that hangs, it does not even close the connection when the client does. */
  private static void passAllButBinds(Socket client, Socket server) throws IOException {
    unanswered.add(client);
    spawn(() -> server.getInputStream().transferTo(client.getOutputStream()), server);
    InputStream fromClient = new BufferedInputStream(client.getInputStream());
    while (true) {
      Ber message = Ber.read(fromClient);
      if (new LdapRequest(message).kind() != Kind.BIND) {
        server.getOutputStream().write(message.encode());
      }
    }
  }

  private interface Relay {
    void run(Socket client, Socket server) throws IOException;
  }

  private interface Work {
    void run() throws IOException;
  }

  /** Runs the work on a thread of its own, and closes the sockets when it ends. */
  private static void spawn(Work work, Closeable... sockets) {
    Thread thread = new Thread(() -> {
      try {
        work.run();
      } catch (IOException ended) {
        // Either side has hung up.
      } finally {
        for (Closeable socket : sockets) {
          try {
            socket.close();
          } catch (IOException e) {
            // It is of no more use either way.
          }
        }
      }
    }, "hosts");
    thread.setDaemon(true);
    thread.start();
  }
}

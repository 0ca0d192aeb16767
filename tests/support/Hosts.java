package support;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.net.InetAddress;
import java.net.ServerSocket;
import java.util.ArrayList;
import java.util.List;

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
}

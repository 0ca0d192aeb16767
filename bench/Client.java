package bench;

/** One way to do the work that a scenario measures. */
public interface Client {
  /** Does all of it, from connecting to disconnecting, over TLS against this host. Returns the number of rows. */
  int run(String host) throws Exception;

  /** The peak memory of the last run's child process, for a client that works in one. */
  default long childKilobytes() {
    return 0;
  }
}

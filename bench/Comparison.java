package bench;

import java.util.ArrayList;
import java.util.List;
import support.Controller;
import support.StrictFront;

/**
 * Measures clients side by side and prints a table. Each runs once through the strict front, which counts its requests
 * and warms it up. Then they take turns against the controller itself, and the medians count.
 */
public final class Comparison {
  private static final int ROUNDS = Integer.parseInt(System.getenv().getOrDefault("VEKT_BENCH_ROUNDS", "5"));

  /** One client's figures, valid after {@link #run}. */
  public static final class Result {
    private final String name;
    private final Client client;
    private final int rows;
    private final List<Double> wall = new ArrayList<>();
    private final List<Double> cpu = new ArrayList<>();
    private final List<Double> memory = new ArrayList<>();
    private int requests;
    private int connections;

    private Result(String name, int rows, Client client) {
      this.name = name;
      this.rows = rows;
      this.client = client;
    }

    public double wallMillis() {
      return median(wall);
    }

    public double cpuMillis() {
      return median(cpu);
    }

    /** How far native memory rose during a run; for a child process, all of its memory. */
    public double nativeMegabytes() {
      return median(memory);
    }

    public int requests() {
      return requests;
    }

    public int connections() {
      return connections;
    }

    private void count() throws Exception {
      try (StrictFront front = StrictFront.start()) {
        runChecked(front.host());
        requests = front.requests().size();
        connections = front.connections();
      }
    }

    private void time() throws Exception {
      long resident = Usage.settledKilobytes();
      long cpuStart = Usage.cpuMillis();
      long start = System.nanoTime();
      runChecked(Controller.DC1.host);
      wall.add((System.nanoTime() - start) / 1e6);
      cpu.add((double) (Usage.cpuMillis() - cpuStart));
      memory.add((Usage.peakKilobytes() - resident + client.childKilobytes()) / 1024.0);
    }

    private void runChecked(String host) throws Exception {
      int received = client.run(host);
      if (received != rows) {
        throw new IllegalStateException(name + " received " + received + " rows, not " + rows);
      }
    }
  }

  private final String title;
  private final List<Result> results = new ArrayList<>();

  public Comparison(String title) {
    this.title = title;
  }

  /** Enters a client, with the number of rows that each of its runs must deliver. */
  public Result add(String name, int rows, Client client) {
    Result result = new Result(name, rows, client);
    results.add(result);
    return result;
  }

  public void run() throws Exception {
    System.out.printf("%n%s%n", title);
    for (Result result : results) {
      result.count();
    }
    for (int round = 0; round < ROUNDS; round++) {
      for (Result result : results) {
        result.time();
      }
    }
    System.out.printf(
        "  %-14s %7s %8s %7s %9s %12s %10s%n", "", "rows", "wall ms", "CPU ms", "requests", "connections", "native MB");
    for (Result result : results) {
      System.out.printf("  %-14s %7d %8.0f %7.0f %9d %12d %10.1f%n", result.name, result.rows, result.wallMillis(),
          result.cpuMillis(), result.requests, result.connections, result.nativeMegabytes());
    }
  }

  private static double median(List<Double> values) {
    return values.stream().sorted().skip(values.size() / 2).findFirst().orElseThrow();
  }
}

package com.brimstaff.kol.vekt.common.server.model;

import java.util.ArrayList;
import java.util.List;
import java.util.Properties;

/**
 * Receives the rows of a report, on the thread that called the native. This class keeps them all; override {@link
 * #addRow} to stream them, and the questions to steer the report.
 */
public class NativeListener {
  private final List<Properties> rows = new ArrayList<>();

  public void addRow(Properties row) {
    rows.add(row);
  }

  /** The rows that {@link #addRow} kept, in the order in which they came. */
  public List<Properties> getRows() {
    return rows;
  }

  /** True ends the report early. */
  public boolean isCompleted() {
    return false;
  }

  /** True limits the report to the container's direct children. */
  public boolean isExcludeChildOU() {
    return false;
  }

  /** True makes a search that can do so return its rows as a list, in place of calling {@link #addRow}. */
  public boolean isReturnData() {
    return false;
  }

  /** True makes a folder report skip the folder that this row describes. */
  public boolean isDuplicateResultRow(Properties row) {
    return false;
  }
}

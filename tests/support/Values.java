package support;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.stream.Collectors;

/** Makes the lists and properties that natives take, and reads the rows that they give. */
public final class Values {
  private Values() {}

  @SafeVarargs
  @SuppressWarnings("varargs")
  public static <T> ArrayList<T> list(T... elements) {
    return new ArrayList<>(Arrays.asList(elements));
  }

  /** Takes keys and values in turn. */
  public static Properties properties(Object... pairs) {
    Properties properties = new Properties();
    for (int i = 0; i < pairs.length; i += 2) {
      properties.put(pairs[i], pairs[i + 1]);
    }
    return properties;
  }

  /** The texts under a key that must be there, whether it holds a list or a single value. */
  public static List<String> values(Object row, String key) {
    assertNotNull(row, "no row");
    Object value = ((Map<?, ?>) row).get(key);
    assertNotNull(value, () -> "no " + key + " in " + row);
    return texts(value instanceof Collection ? (Collection<?>) value : List.of(value));
  }

  /** The one text under a key. */
  public static String value(Object row, String key) {
    List<String> values = values(row, key);
    assertEquals(1, values.size(), () -> "values of " + key + " in " + row);
    return values.get(0);
  }

  /** The one text that each row has under a key, in the order of the rows. */
  public static List<String> column(Collection<?> rows, String key) {
    return rows.stream().map(row -> value(row, key)).collect(Collectors.toList());
  }

  /** The one row that has this text under a key. */
  public static Properties row(Collection<?> rows, String key, String value) {
    List<Properties> found = rows.stream()
                                 .map(Properties.class ::cast)
                                 .filter(row -> row.containsKey(key) && values(row, key).contains(value))
                                 .collect(Collectors.toList());
    assertEquals(1, found.size(), () -> "rows with " + key + "=" + value + " among " + rows);
    return found.get(0);
  }

  /** Asserts that the texts are these, in any order and each as often. An {@link AdObject} stands for its DN. */
  public static void assertHolds(Collection<?> actual, Object... expected) {
    assertEquals(sorted(Arrays.asList(expected)), sorted(actual));
  }

  public static List<String> sorted(Collection<?> values) {
    List<String> texts = texts(values);
    texts.sort(null);
    return texts;
  }

  private static List<String> texts(Collection<?> values) {
    return values.stream().map(String::valueOf).collect(Collectors.toCollection(ArrayList::new));
  }
}

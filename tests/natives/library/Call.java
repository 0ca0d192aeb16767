package natives.library;

import com.brimstaff.kol.vekt.common.server.replication.NativeLingeringObjectDetails;
import java.lang.reflect.Field;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Parameter;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.TreeMap;
import java.util.function.Consumer;
import java.util.function.Function;
import support.ConnectionSettings;
import support.RecordedErrors;

/** One call of a native, whose arguments can be spoiled before it is made. */
final class Call {
  /** Where a value is: an argument, or an element, key or field at any depth inside one. */
  static final class Place {
    final String path;
    /** The path as the library names it in a refusal: "attributes, element 0: ATTRIB_VALUE". */
    final String spoken;
    final Class<?> type;
    final Object value;
    final boolean isSetting;
    private final Consumer<Object> setter;

    private Place(String path, String spoken, Class<?> type, Object value, boolean isSetting, Consumer<Object> setter) {
      this.path = path;
      this.spoken = spoken;
      this.type = type;
      this.value = value;
      this.isSetting = isSetting;
      this.setter = setter;
    }

    boolean isArgument() {
      return path.matches("\\w+");
    }

    /** Null takes a key out of its {@code Properties}. */
    void set(Object replacement) {
      setter.accept(replacement);
    }
  }

  final Method method;
  private final Object[] arguments;
  private Object returned;

  Call(Method method, Function<Parameter, Object> argumentFor) {
    this.method = method;
    arguments = Arrays.stream(method.getParameters()).map(argumentFor).toArray();
  }

  /** Always in the same order. The first element of a list stands for all. */
  List<Place> places() {
    List<Place> places = new ArrayList<>();
    Parameter[] parameters = method.getParameters();
    for (int i = 0; i < parameters.length; i++) {
      int index = i;
      if (!parameters[i].getType().isPrimitive()) {
        Consumer<Object> setter = value -> arguments[index] = value;
        String name = parameters[i].getName();
        collect(places, new Place(name, name, parameters[i].getType(), arguments[i], false, setter));
      }
    }
    return places;
  }

  <T> List<T> argumentsOf(Class<T> type) {
    List<T> found = new ArrayList<>();
    places().stream().filter(place -> type.isInstance(place.value)).forEach(place -> found.add(type.cast(place.value)));
    return found;
  }

  /** Empty for a native that has no {@code NativeError}. */
  RecordedErrors errors() {
    return argumentsOf(RecordedErrors.class).stream().findFirst().orElseGet(RecordedErrors::new);
  }

  /** Whether the native returned its failure value: nothing, false, 0, 0x80004005 or an empty collection. */
  boolean returnedNothing() {
    return returned == null || Boolean.FALSE.equals(returned)
        || (returned instanceof Number && List.of(0L, (long) 0x80004005).contains(((Number) returned).longValue()))
        || (returned instanceof Collection && ((Collection<?>) returned).isEmpty())
        || (returned instanceof Map && ((Map<?, ?>) returned).isEmpty());
  }

  /** Returns what the native threw, or null. */
  Throwable make() throws ReflectiveOperationException {
    try {
      returned = method.invoke(method.getDeclaringClass().getConstructor().newInstance(), arguments);
      return null;
    } catch (InvocationTargetException e) {
      return e.getCause();
    }
  }

  @SuppressWarnings("unchecked")
  private static void collect(List<Place> places, Place place) {
    places.add(place);
    Object value = place.value;
    if (value instanceof List && !((List<?>) value).isEmpty()) {
      List<Object> list = (List<Object>) value;
      collect(places,
          new Place(place.path + "[0]", place.spoken + ", element 0", Object.class, list.get(0), place.isSetting,
              v -> list.set(0, v)));
    } else if (value instanceof Properties) {
      Properties map = (Properties) value;
      boolean isSetting = place.isSetting || value instanceof ConnectionSettings;
      new TreeMap<>(map).forEach((key, element)
                                     -> collect(places,
                                         new Place(place.path + "." + key, place.spoken + ": " + key, Object.class,
                                             element, isSetting, v -> map.compute(key, (k, old) -> v))));
    } else if (value instanceof NativeLingeringObjectDetails) {
      for (Field field : NativeLingeringObjectDetails.class.getDeclaredFields()) {
        if (field.getType() == String.class || field.getType() == ArrayList.class) {
          collect(places, fieldOf(place, field));
        }
      }
    }
  }

  private static Place fieldOf(Place owner, Field field) {
    field.setAccessible(true);
    try {
      String name = field.getName();
      return new Place(owner.path + "." + name, owner.spoken + ": " + name, field.getType(), field.get(owner.value),
          false, value -> {
            try {
              field.set(owner.value, value);
            } catch (IllegalAccessException e) {
              throw new IllegalStateException(e);
            }
          });
    } catch (IllegalAccessException e) {
      throw new IllegalStateException(e);
    }
  }
}

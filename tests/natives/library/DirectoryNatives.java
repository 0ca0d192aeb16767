package natives.library;

import static java.nio.charset.StandardCharsets.UTF_8;
import static java.util.stream.Collectors.groupingBy;
import static java.util.stream.Collectors.toList;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Deque;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeSet;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Stream;

/**
 * The natives that reach only the directory, which are those that the tests run under Wine call. They are read from
 * the sources of the tests: a test method tagged "windows", or in a class so tagged, and not tagged "linux", calls
 * what its body names, and what the methods, fields and inner classes that it names call in turn, within its class
 * and the helpers of its folder. So a native joins as soon as a test under Wine calls it.
 */
final class DirectoryNatives {
  private static final Pattern NATIVE =
      Pattern.compile("\\b(?:handler|management|groupPolicy)\\s*(?:\\.|::)\\s*(\\w+)");
  private static final Pattern WORD = Pattern.compile("\\b[A-Za-z_]\\w*\\b");
  private static final Pattern TEST = Pattern.compile("@(?:Test|ParameterizedTest|RepeatedTest)\\b");
  private static final Pattern SETUP = Pattern.compile("@(?:Before|After)(?:All|Each)\\b");
  private static final Pattern NAME = Pattern.compile("(\\w+)\\s*(?:\\(|=|;|\\{|\\bextends\\b|\\bimplements\\b)");
  private static final Pattern LITERAL_OR_COMMENT =
      Pattern.compile("(?s)\"(?:\\\\.|[^\"\\\\\n])*\"|'(?:\\\\.|[^'\\\\\n])+'|/\\*.*?\\*/|//[^\n]*");
  /** A top-level class begins its line; a nested one is indented. */
  private static final Pattern TOP_CLASS = Pattern.compile("(?m)^(?:\\w+\\s+)*(?:class|interface|enum)\\s+\\w+");
  private static final String WINDOWS = "@WINDOWS", LINUX = "@LINUX";

  private DirectoryNatives() {}

  /** Those called by the tests under the folder, and their helpers. */
  static Set<String> calledUnderWine(Path tests) {
    try (Stream<Path> sources = Files.walk(tests)) {
      Map<Path, List<Source>> byFolder = sources.filter(path -> path.toString().endsWith(".java"))
                                             .map(Source::read)
                                             .collect(groupingBy(source -> source.folder));
      Set<String> natives = new TreeSet<>();
      for (List<Source> folder : byFolder.values()) {
        List<Member> helpers = new ArrayList<>();
        folder.stream().filter(source -> !source.hasTests()).forEach(source -> helpers.addAll(source.members));
        for (Source source : folder) {
          Set<String> called = source.calledUnderWine(helpers);
          // A class under Wine whose tests name natives and yield none was misread, not left out.
          if (source.windowsClass && called.isEmpty() && source.namesNatives()) {
            throw new IllegalStateException("No test read in " + source.path);
          }
          natives.addAll(called);
        }
      }
      return natives;
    } catch (IOException e) {
      throw new UncheckedIOException(e);
    }
  }

  /** A method, field or inner class, with its annotations. */
  private static final class Member {
    final String header;
    final String name;
    final Set<String> words = new HashSet<>();
    final Set<String> natives = new HashSet<>();

    Member(String header, String body) {
      this.header = header;
      Matcher name = NAME.matcher(header.replaceAll("@\\w+(\\([^)]*\\))?", ""));
      this.name = name.find() ? name.group(1) : "";
      Matcher word = WORD.matcher(body);
      while (word.find()) {
        words.add(word.group());
      }
      Matcher called = NATIVE.matcher(body);
      while (called.find()) {
        natives.add(called.group(1));
      }
    }

    boolean isTest() {
      return TEST.matcher(header).find();
    }
  }

  private static final class Source {
    final Path path;
    final Path folder;
    final boolean windowsClass;
    final List<Member> members = new ArrayList<>();

    private Source(Path path, String text) {
      this.path = path;
      this.folder = path.getParent();
      Matcher declaration = TOP_CLASS.matcher(text);
      int open = text.indexOf('{', declaration.find() ? declaration.end() : 0);
      windowsClass = open > 0 && text.substring(0, open).contains(WINDOWS);
      split(text, open + 1);
    }

    static Source read(Path path) {
      try {
        return new Source(path, plain(Files.readString(path, UTF_8)));
      } catch (IOException e) {
        throw new UncheckedIOException(e);
      }
    }

    boolean hasTests() {
      return members.stream().anyMatch(Member::isTest);
    }

    boolean namesNatives() {
      return members.stream().anyMatch(member -> member.isTest() && !member.natives.isEmpty());
    }

    /** Cuts the body of the top class into its members: each ends with a ";" or a "}" at the top level. */
    private void split(String text, int start) {
      int depth = 0;
      int headerEnd = -1;
      for (int i = start, memberStart = start; i < text.length() && depth >= 0; i++) {
        char c = text.charAt(i);
        if (c == '{' && depth++ == 0) {
          headerEnd = i;
        } else if (c == '}') {
          depth--;
        }
        if (depth == 0 && (c == ';' || c == '}')) {
          int cut = headerEnd < 0 ? i : headerEnd;
          members.add(new Member(text.substring(memberStart, cut), text.substring(memberStart, i + 1)));
          memberStart = i + 1;
          headerEnd = -1;
        }
      }
    }

    Set<String> calledUnderWine(List<Member> helpers) {
      List<Member> windowsTests = members.stream()
                                      .filter(member
                                          -> member.isTest() && !member.header.contains(LINUX)
                                              && (windowsClass || member.header.contains(WINDOWS)))
                                      .collect(toList());
      Deque<Member> reached = new ArrayDeque<>(windowsTests);
      if (!windowsTests.isEmpty()) {
        members.stream().filter(member -> SETUP.matcher(member.header).find()).forEach(reached::add);
      }
      Map<String, List<Member>> byName = new HashMap<>();
      Stream.concat(members.stream().filter(member -> !member.isTest()), helpers.stream())
          .forEach(member -> byName.computeIfAbsent(member.name, name -> new ArrayList<>()).add(member));
      Set<Member> seen = new HashSet<>(reached);
      Set<String> natives = new TreeSet<>();
      while (!reached.isEmpty()) {
        Member member = reached.pop();
        natives.addAll(member.natives);
        for (String word : member.words) {
          for (Member named : byName.getOrDefault(word, List.of())) {
            if (seen.add(named)) {
              reached.push(named);
            }
          }
        }
      }
      return natives;
    }
  }

  /** The source without comments and literals, but with its tags of platform. */
  private static String plain(String source) {
    String tagged = source.replace("@Tag(\"windows\")", WINDOWS).replace("@Tag(\"linux\")", LINUX);
    return LITERAL_OR_COMMENT.matcher(tagged).replaceAll(found -> found.group().startsWith("/") ? " " : "\"\"");
  }
}

// A GPO's "GPT.INI" and "scripts.ini".

#include <algorithm>

#include "base/byte_stream.h"
#include "fuzz/target.h"
#include "grouppolicy/sysvol_files.h"
#include "platform/simulated/policy_files.h"

namespace vekt::fuzz {
namespace {

// Widens each byte to a character without decoding, so bytes that are not valid text are compared
// too. The section line is dropped along with the version, as the writer may have to add it.
Texts LinesBesideVersion(ByteView file) {
  Texts lines = Split(Text(file.begin(), file.end()), u'\n');
  std::erase_if(lines, [](TextView line) { return StartsWithIgnoreCase(line, u"Version=") || line == u"[General]\r"; });
  return lines;
}

void CheckVersion(ByteView file) {
  // The result does not matter here: the parser only has to get through any input.
  ParseGptVersion(AsText(file));
  const uint32_t version = ByteReader(file).U32();
  const Bytes changed = simulated::WithVersion(file, version);
  // The reader takes any key with the word in it, the writer only the word itself.
  const bool hasSimilarKey = std::ranges::any_of(
      LinesBesideVersion(file), [](TextView line) { return Split(line, u'=').front().contains(u"Version"); });
  // A key like "MyVersion" may be read in place of the one written, so such files skip this check.
  // The other lines must stay as they were in any case.
  REQUIRE(hasSimilarKey || ParseGptVersion(AsText(changed)) == version);
  REQUIRE(LinesBesideVersion(changed) == LinesBesideVersion(file));
  // A version written earlier leaves no trace: writing 1 and then `version` gives the same bytes
  // as writing `version` at once.
  REQUIRE(simulated::WithVersion(simulated::WithVersion(file, 1), version) == changed);
}

void CheckScripts(TextView text) {
  for (const Text& command : ParseScriptCommands(text, u"[Logon]", u"[Logoff]")) {
    REQUIRE(text.contains(command) && !command.contains(u'\n'));
  }

  // What a value says neither hides a script nor makes one up.
  const TextView value = text.substr(0, text.find(u'\n'));
  const Text file = Concat(u"[Logon]\n0CmdLine=", value, u"\n0Parameters=", value, u"\n[Logoff]\n0CmdLine=bye");
  REQUIRE(ParseScriptCommands(file, u"[Logon]", u"[Logoff]") == Texts{Text(value)});
  REQUIRE(ParseScriptCommands(file, u"[Logoff]", u"[Logon]") == Texts{u"bye"});
}

}  // namespace

std::vector<Bytes> Seeds() {
  return TextSeeds({u"[General]\r\nVersion=131077\r\ndisplayName=New Group Policy Object\r\n", u"version=-2147483643",
                    u"\uFEFF\r\n[Logon]\r\n0CmdLine=a.cmd\r\n0Parameters=/x\r\n[Logoff]\r\n0CmdLine=b.cmd\r\n"});
}

void Check(ByteView input) {
  CheckVersion(input);
  CheckScripts(AsText(input));
}

}  // namespace vekt::fuzz

#include "grouppolicy/sysvol_files.h"

namespace vekt {
namespace {

/// Only what stands before the "=" counts: a value may say anything.
bool HasInKey(TextView line, TextView word) { return line.substr(0, line.find(u'=')).contains(word); }

/// The whole line when it has no "=".
Text ValueOf(const Text& line) {
  const size_t equals = line.find(u'=');
  return equals == Text::npos ? line : line.substr(equals + 1);
}

}  // namespace

Text FolderOnController(TextView folder, TextView domainName, TextView controller) {
  const size_t start = domainName.empty() ? Text::npos : FindIgnoreCase(folder, domainName);
  return start == Text::npos ? Text(folder) : Text(folder).replace(start, domainName.size(), controller);
}

Texts ParseScriptCommands(TextView content, TextView header, TextView otherHeader) {
  Texts commands;
  bool isInSection = false;
  for (const Text& line : Split(content, u'\n')) {
    if (!isInSection) {
      isInSection = HasInKey(line, header);
    } else if (HasInKey(line, otherHeader)) {
      break;
    } else if (HasInKey(line, u"CmdLine")) {
      commands.push_back(ValueOf(line));
    }
  }
  return commands;
}

uint32_t ParseGptVersion(TextView content) {
  for (const Text& line : Split(content, u'\n')) {
    if (HasInKey(line, u"Version")) return static_cast<uint32_t>(LeadingInt64(ValueOf(line)));
  }
  return 0;
}

}  // namespace vekt

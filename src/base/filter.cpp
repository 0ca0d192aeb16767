#include "base/filter.h"

#include <algorithm>

#include "base/digits.h"

namespace vekt {
namespace {

using namespace std::string_view_literals;

constexpr TextView kSpecial = u"\\*()\0"sv;
/// Far beyond any real filter, and far below what a thread's stack holds.
constexpr int kMaxDepth = 200;

Text EscapeByte(uint8_t byte) { return u'\\' + BytesToHexString({&byte, 1}); }

Text Escape(TextView value, TextView special) {
  Text escaped;
  for (const char16_t unit : value) {
    if (special.contains(unit)) {
      escaped += EscapeByte(static_cast<uint8_t>(unit));
    } else {
      escaped += unit;
    }
  }
  return escaped;
}

/// An attribute with its options, or the "attribute:dn:rule" of an extensible match.
bool IsAttributeDescription(TextView text) {
  return !text.empty() && std::ranges::all_of(text, [](char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || u"0123456789-_.;:"sv.contains(unit);
  });
}

/// Reads this grammar, with blanks allowed between its symbols, and writes the standard one:
///
///   expression = "&" clauses | "|" clauses | "!" expression | clauses | comparison
///   clauses    = "(" expression ")" { "(" expression ")" }
///
/// Clauses without an operator of their own belong to the operator around them.
class Normalizer {
 public:
  explicit Normalizer(TextView filter) : rest_(filter) {}

  std::optional<Text> Run() {
    Texts clauses;
    if (!ReadExpression(clauses, 0) || !rest_.empty()) return std::nullopt;
    return clauses.size() == 1 ? std::move(clauses.front()) : Combine(u'&', clauses);
  }

 private:
  static Text Combine(char16_t operation, const Texts& clauses) {
    return Concat(u'(', operation, Join(clauses, u""), u')');
  }

  bool Accept(char16_t symbol) {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(u" \t\r\n"), rest_.size()));
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  bool ReadExpression(Texts& clauses, int depth) {
    if (depth > kMaxDepth) return false;
    for (const char16_t operation : u"&|!"sv) {
      if (!Accept(operation)) continue;
      Texts operands;
      const bool isValid = operation == u'!' ? ReadExpression(operands, depth + 1) && operands.size() == 1
                                             : ReadClauses(operands, depth);
      clauses.push_back(Combine(operation, operands));
      return isValid;
    }
    return rest_.starts_with(u'(') ? ReadClauses(clauses, depth) : ReadComparison(clauses);
  }

  bool ReadClauses(Texts& clauses, int depth) {
    const size_t before = clauses.size();
    while (Accept(u'(')) {
      if (!ReadExpression(clauses, depth + 1) || !Accept(u')')) return false;
    }
    return clauses.size() > before;
  }

  bool ReadComparison(Texts& clauses) {
    const size_t equals = rest_.find(u'=');
    if (equals == Text::npos || equals == 0) return false;
    const bool isEquality = !u"<>~:"sv.contains(rest_[equals - 1]);
    const size_t operatorStart = isEquality ? equals : equals - 1;
    const TextView attribute = Trim(rest_.substr(0, operatorStart));
    if (!IsAttributeDescription(attribute)) return false;

    Text clause = Concat(u'(', attribute, rest_.substr(operatorStart, equals + 1 - operatorStart));
    rest_.remove_prefix(equals + 1);
    if (!ReadValue(clause, isEquality)) return false;
    clauses.push_back(clause + u')');
    return true;
  }

  /// Up to the first ")" that closes no "(" of the value itself.
  bool ReadValue(Text& out, bool hasWildcards) {
    size_t open = 0;
    while (!rest_.empty() && (open > 0 || rest_.front() != u')')) {
      const char16_t unit = rest_.front();
      rest_.remove_prefix(1);
      if (unit == u'(') ++open;
      if (unit == u')') --open;

      if (unit == u'\\') {
        ReadEscape(out);
      } else if (unit == u'*' && hasWildcards) {
        if (!out.ends_with(u'*')) out += unit;
      } else {
        out += EscapeLdapFilterValue({&unit, 1});
      }
    }
    return open == 0;
  }

  /// After a backslash: two digits, or the older "\(", or else the backslash stands for itself, as in a DN's "\,".
  void ReadEscape(Text& out) {
    if (LeadingHexByte(rest_)) {
      out += u'\\';
    } else if (!rest_.empty() && kSpecial.contains(rest_.front())) {
      out += EscapeLdapFilterValue(rest_.substr(0, 1));
      rest_.remove_prefix(1);
    } else {
      out += EscapeByte('\\');
    }
  }

  TextView rest_;
};

}  // namespace

Text EscapeLdapFilterValue(TextView value) { return Escape(value, kSpecial); }
Text EscapeLdapFilterValueWithSpaces(TextView value) { return Escape(value, Concat(kSpecial, u' ')); }

Text EscapeLdapFilterBytes(ByteView value) {
  Text escaped;
  for (const uint8_t byte : value) escaped += EscapeByte(byte);
  return escaped;
}

Text EqualityClauses(TextView attribute, std::span<const Text> values) {
  Text clauses;
  for (const Text& value : values) clauses += Concat(u'(', attribute, u'=', EscapeLdapFilterValue(value), u')');
  return clauses;
}

std::optional<Text> NormalizeFilter(TextView filter) { return Normalizer(filter).Run(); }

}  // namespace vekt

/*
 * Reads CSS made of class rules and imports, and folds the rules into the attributes of elements.
 * add walks the text and passes imports to addImport, which calls add again, and rules to addRule,
 * which keeps rules_ sorted by strength. applyTo sees only the rules added so far, so the sheets
 * have to be added first.
 */
#include "tools/bake/svg/StyleSheet.h"

#include <algorithm>

#include "tools/bake/base/Files.h"
#include "tools/bake/base/Words.h"

namespace tarrow::bake {
namespace {

// Line breaks stay, so that lines are still counted right.
void blankComments(std::string& css) {
  for (size_t start = css.find("/*"); start != css.npos; start = css.find("/*", start)) {
    // An unclosed comment runs to the end: find gives npos, min picks size - 2, and adding 2 gives
    // the full size.
    const size_t end = std::min(css.find("*/", start + 2), css.size() - 2) + 2;
    for (; start < end; ++start) {
      if (css[start] != '\n') css[start] = ' ';
    }
  }
}

Attributes parseDeclarations(std::string_view body, const Location& where) {
  Attributes declarations;
  for (std::string_view declaration : split(body, ";")) {
    if (trimmed(declaration).empty()) continue;
    // Only the first colon splits, so the value may hold more of them.
    const size_t colon = declaration.find(':');
    if (colon == declaration.npos) {
      throw AssetError(where, "malformed declaration " + inQuotes(trimmed(declaration)));
    }
    // A property given twice keeps its last value.
    declarations[std::string(trimmed(declaration.substr(0, colon)))] = {
        std::string(trimmed(declaration.substr(colon + 1))), where};
  }
  return declarations;
}

bool isClassSelector(std::string_view selector) {
  return selector.size() > 1 && selector[0] == '.' &&
         std::ranges::all_of(selector, [](unsigned char c) {
           return std::isalnum(c) || c == '.' || c == '-' || c == '_';
         });
}

}  // namespace

void StyleSheet::add(std::string css, Location start) {
  blankComments(css);
  for (size_t at = css.find_first_not_of(kSpace); at != css.npos;) {
    const std::string_view before(css.data(), at);
    const std::string_view rest = std::string_view(css).substr(at);
    const Location where{start.file, start.line + int(std::ranges::count(before, '\n'))};
    const bool isImport = rest.starts_with("@import");
    const size_t end = rest.find(isImport ? ';' : '}');
    const size_t brace = rest.find('{');
    if (end == rest.npos || (!isImport && brace > end)) throw AssetError(where, "malformed rule");
    if (isImport) {
      addImport(rest.substr(0, end), where);
    } else {
      addRule(rest.substr(0, brace), rest.substr(brace + 1, end - brace - 1), where);
    }
    at = css.find_first_not_of(kSpace, at + end + 1);
  }
}

void StyleSheet::addImport(std::string_view statement, const Location& where) {
  // In @import url("a.css") the pieces are @import, url and a.css, so the last one is the name.
  const std::string_view name = split(statement, " \t\r\n()'\"").back();
  const auto path = (where.file->parent_path() / name).lexically_normal();
  if (std::ranges::find(imported_, path) != imported_.end()) return;
  auto css = readFile(path);
  if (!css) throw AssetError(where, "cannot import " + inQuotes(name));
  // The path is recorded before its text is read, so files that import each other do not loop.
  // Locations point at the entry in imported_, which must therefore stay where it is.
  add(std::move(*css), {&imported_.emplace_back(path), 1});
}

void StyleSheet::addRule(std::string_view selectors, std::string_view body, const Location& where) {
  for (std::string_view selector : split(selectors, ",")) {
    selector = trimmed(selector);
    if (!isClassSelector(selector)) {
      throw AssetError(where, "unsupported selector " + inQuotes(selector) + ": use .class");
    }
    const auto classes = split(selector, ".");
    // The new rule goes behind those with as many classes or fewer: .a, .a.b and .c, added in this
    // order, are kept as .a, .c, .a.b. Of equally strong rules the later one thus wins.
    const auto stronger = std::ranges::find_if(
        rules_, [&](const Rule& rule) { return rule.classes.size() > classes.size(); });
    rules_.insert(stronger, {{classes.begin(), classes.end()}, parseDeclarations(body, where)});
  }
}

void StyleSheet::applyTo(Element& element) const {
  // The element's own style goes in first and so beats the rules.
  Attributes styled = parseDeclarations(element.get("style"), element.where);
  if (const auto classes = split(element.get("class")); !classes.empty()) {
    const auto isGiven = [&](const std::string& name) {
      return std::ranges::find(classes, name) != classes.end();
    };
    // Inserting never overwrites, so the strongest goes first.
    for (auto rule = rules_.rbegin(); rule != rules_.rend(); ++rule) {
      if (std::ranges::all_of(rule->classes, isGiven)) {
        styled.insert(rule->declarations.begin(), rule->declarations.end());
      }
    }
  }
  element.attributes.erase("style");
  element.attributes.erase("class");
  // Assigning overwrites, so both style and rules beat a plain attribute of the same name.
  for (auto& [name, value] : styled) element.attributes[name] = std::move(value);
}

}  // namespace tarrow::bake

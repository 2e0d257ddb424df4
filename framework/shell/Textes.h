#pragma once
// An activity's numbered texts ("message201", "definition21") are one C++
// table of name and UTF-8 text; the shell assigns them on every entry of the
// index. A "\n" inside a text is a line break.
namespace lab::fw {

struct TexteNumerote {
    const char* nom;
    const char* texte;
};

// Panel lines for Ecran::lignes: a text's name (line breaks written before or
// after it go with its text: "message20\n"), `vide` for the empty line,
// `garder` for a line that keeps its value. Names are string literals.
inline constexpr const char* vide = "";
inline constexpr const char* garder = nullptr;

}

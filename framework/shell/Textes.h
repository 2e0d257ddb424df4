#pragma once
// An activity's numbered texts ("message201", "definition21") are one C++
// table of name and UTF-8 text; the shell assigns them on every entry of the
// index. A "\n" inside a text is a line break.
namespace lab::fw {

struct TexteNumerote {
    const char* nom;
    const char* texte;
};

// Panel lines for Ecran::lignes: a text's name, `vide` for the empty line,
// `garder` for a line that keeps its value.
inline constexpr const char* vide = "";
inline constexpr const char* garder = nullptr;

}

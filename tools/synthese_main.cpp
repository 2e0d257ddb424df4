// Writes a module's sounds and the pictures of their signals from one table
// (assets/<Module>/sons.txt), so that a screen draws what is heard:
//
//   synthese TABLE OUTDIR
//
// Table lines (`#` starts a comment; values with blanks in double quotes):
//   son FILE.wav secondes=S [taux=HZ] [f=HZ] [harmoniques=a1,a2,...]
//       [attaque=S] [extinction=S] [souffle=A] [lissage=K] [derive=HZ]
//       [graine=N] [volume=V]
//     a mono 16-bit WAV: harmonics n*f of amplitudes a_n (sine, phase 0),
//     plus seeded noise `souffle` (low-passed by `lissage`, 0 to 1), under an
//     envelope that rises over `attaque` and falls over the last
//     `extinction` seconds; `derive` lets the frequency wander at random by
//     up to that many hertz (a motor, never a note).
//   signal NAME ...
//     the same, written nowhere: a source for pictures only.
//   courbe FILE.svg source=NAME debut=S duree=S largeur=PX hauteur=PX
//       [f=HZ] [couleur=#rrggbb] [epaisseur=PX] [cadre=0|1]
//       [axeX="t (ms)"] [echelleX=V graduations=N] [axeY="tension"]
//     the samples of the source from `debut` over `duree`, across `largeur`,
//     the source's peak at 45 % of `hauteur` from the middle; origin at the
//     left end of the zero line. `f` draws the same harmonic table at another
//     frequency. With `axeX` or `graduations` the picture has graduated
//     axes: N intervals labelled 0 to `echelleX`, named by `axeX` and `axeY`
//     where given. A FILE ending in .txt gets the curve as
//     numbers instead: `points` + 1 values of y over `duree`.
#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
// A table is read whole, as the program reads its assets: a regular file, capped.
constexpr long long kTailleTableMax = 1 << 20;

using Options = std::map<std::string, std::string>;

struct Ligne {
    std::string genre, nom;
    Options options;
    int numero = 0;
};

// Splits a line into words; double quotes keep blanks.
std::vector<std::string> mots(const std::string& l)
{
    std::vector<std::string> m;
    std::string cur;
    bool guillemets = false, plein = false;
    for (char c : l) {
        if (c == '"') { guillemets = !guillemets; plein = true; continue; }
        if (!guillemets && (c == ' ' || c == '\t')) {
            if (plein) m.push_back(cur);
            cur.clear();
            plein = false;
            continue;
        }
        cur += c;
        plein = true;
    }
    if (plein) m.push_back(cur);
    return m;
}

struct Erreur {
    std::string quoi;
};

// What a key takes: a number within [min, max] (a whole one where `entier`),
// a list of such numbers, or a text.
struct Cle {
    const char* nom;
    enum Sorte { Nombre, Entier, Liste, Texte, Couleur } sorte;
    double min = 0, max = 0;
};

// The keys of each kind of line, with their ranges.
const std::vector<Cle>& clesSon()
{
    static const std::vector<Cle> c = {
        {"secondes", Cle::Nombre, 0.001, 30},  {"taux", Cle::Entier, 100, 96000},
        {"f", Cle::Nombre, 0, 20000},          {"harmoniques", Cle::Liste, 0, 10},
        {"attaque", Cle::Nombre, 0, 30},       {"extinction", Cle::Nombre, 0, 30},
        {"souffle", Cle::Nombre, 0, 10},       {"lissage", Cle::Nombre, 0, 0.999},
        {"derive", Cle::Nombre, 0, 1000},      {"graine", Cle::Entier, 0, 4294967295.0},
        {"volume", Cle::Nombre, 0, 1},
    };
    return c;
}

const std::vector<Cle>& clesCourbe()
{
    static const std::vector<Cle> c = {
        {"source", Cle::Texte},                {"debut", Cle::Nombre, 0, 30},
        {"duree", Cle::Nombre, 0.00001, 30},   {"largeur", Cle::Nombre, 1, 4096},
        {"hauteur", Cle::Nombre, 1, 4096},     {"f", Cle::Nombre, 0, 20000},
        {"couleur", Cle::Couleur},             {"epaisseur", Cle::Nombre, 0.1, 20},
        {"cadre", Cle::Entier, 0, 1},          {"axeX", Cle::Texte},
        {"echelleX", Cle::Nombre, -1e6, 1e6},  {"graduations", Cle::Entier, 1, 100},
        {"axeY", Cle::Texte},                  {"points", Cle::Entier, 1, 100000},
    };
    return c;
}

std::string plage(const Cle& c)
{
    std::ostringstream o;
    o.precision(12);
    o << (c.sorte == Cle::Entier ? "a whole number from " : c.sorte == Cle::Liste ? "numbers separated by commas, each from "
                                                                                  : "a number from ")
      << c.min << " to " << c.max;
    return o.str();
}

bool lireNombre(const std::string& t, double& v)
{
    if (t.empty() || t.size() > 40) return false;
    char* fin = nullptr;
    errno = 0;
    v = std::strtod(t.c_str(), &fin);
    return errno == 0 && fin == t.c_str() + t.size() && std::isfinite(v);
}

// Checks every option of a line against its kind's keys: an unknown key, a
// value out of its range or not of its form is refused with the allowed range.
void verifierOptions(const Options& o, const std::vector<Cle>& cles)
{
    for (const auto& [cle, valeur] : o) {
        const auto it = std::find_if(cles.begin(), cles.end(), [&](const Cle& c) { return cle == c.nom; });
        if (it == cles.end()) {
            std::string liste;
            for (const Cle& c : cles) liste += (liste.empty() ? "" : ", ") + std::string(c.nom);
            throw Erreur{"unknown key " + cle + " (the keys are " + liste + ")"};
        }
        const Cle& c = *it;
        if (c.sorte == Cle::Texte) continue;
        if (c.sorte == Cle::Couleur) {
            const bool ok = valeur.size() == 7 && valeur[0] == '#' &&
                            std::all_of(valeur.begin() + 1, valeur.end(), [](char x) { return std::isxdigit(static_cast<unsigned char>(x)); });
            if (!ok) throw Erreur{cle + "=" + valeur + ": not a colour #rrggbb"};
            continue;
        }
        std::vector<std::string> parts;
        if (c.sorte == Cle::Liste) {
            std::stringstream ss(valeur);
            std::string part;
            while (std::getline(ss, part, ',')) parts.push_back(part);
            if (valeur.empty() || valeur.back() == ',' || parts.empty() || parts.size() > 64)
                throw Erreur{cle + "=" + valeur + ": 1 to 64 " + plage(c)};
        } else {
            parts.push_back(valeur);
        }
        for (const std::string& p : parts) {
            double v = 0;
            const bool ok = lireNombre(p, v) && v >= c.min && v <= c.max && (c.sorte != Cle::Entier || v == std::floor(v));
            if (!ok) throw Erreur{cle + "=" + valeur + ": " + plage(c)};
        }
    }
}

// A checked number (verifierOptions has run on the line).
double nombre(const Options& o, const std::string& cle, double defaut)
{
    auto it = o.find(cle);
    double v = defaut;
    if (it != o.end() && !lireNombre(it->second, v)) throw Erreur{"bad number for " + cle};
    return v;
}

std::string texte(const Options& o, const std::string& cle, const std::string& defaut = {})
{
    auto it = o.find(cle);
    return it == o.end() ? defaut : it->second;
}

std::vector<double> liste(const Options& o, const std::string& cle)
{
    std::vector<double> v;
    std::stringstream ss(texte(o, cle));
    std::string part;
    double x = 0;
    while (std::getline(ss, part, ','))
        if (lireNombre(part, x)) v.push_back(x);
    return v;
}

// A sound's table: what it is made of.
struct Table {
    double secondes = 1, taux = 22050, f = 0, attaque = 0.01, extinction = 0.05;
    double souffle = 0, lissage = 0, derive = 0, volume = 0.8;
    unsigned graine = 1;
    std::vector<double> harmoniques;
};

Table lireTable(const Options& o)
{
    verifierOptions(o, clesSon());
    Table t;
    t.secondes = nombre(o, "secondes", 1);
    t.taux = nombre(o, "taux", 22050);
    t.f = nombre(o, "f", 0);
    t.attaque = nombre(o, "attaque", 0.01);
    t.extinction = nombre(o, "extinction", 0.05);
    t.souffle = nombre(o, "souffle", 0);
    t.lissage = nombre(o, "lissage", 0);
    t.derive = nombre(o, "derive", 0);
    t.volume = nombre(o, "volume", 0.8);
    t.graine = static_cast<unsigned>(nombre(o, "graine", 1));
    t.harmoniques = liste(o, "harmoniques");
    if (t.attaque > t.secondes || t.extinction > t.secondes) throw Erreur{"attaque and extinction each at most secondes"};
    if ((t.f + t.derive) * std::max<size_t>(1, t.harmoniques.size()) >= t.taux / 2)
        throw Erreur{"the highest harmonic must stay below half of taux"};
    return t;
}

// The envelope: a raised-cosine rise over `attaque`, a fall over the last `extinction`.
double enveloppe(const Table& t, double s)
{
    double e = 1;
    if (t.attaque > 0 && s < t.attaque) e *= 0.5 - 0.5 * std::cos(kPi * s / t.attaque);
    const double reste = t.secondes - s;
    if (t.extinction > 0 && reste < t.extinction) e *= std::max(0.0, 0.5 - 0.5 * std::cos(kPi * reste / t.extinction));
    return e;
}

// The samples, between -1 and 1, peak at `volume`.
std::vector<double> synthetiser(const Table& t)
{
    const auto n = static_cast<size_t>(std::llround(t.secondes * t.taux));
    std::vector<double> s(n);
    std::mt19937 alea(t.graine);
    std::uniform_real_distribution<double> u(-1, 1);
    double phase = 0, filtre = 0, ecart = 0;
    for (size_t i = 0; i < n; ++i) {
        const double temps = i / t.taux;
        // The wandering frequency of a motor: a slow random walk, held inside +-derive.
        if (t.derive > 0) {
            ecart += u(alea) * t.derive * 0.02;
            ecart = std::clamp(ecart, -t.derive, t.derive);
        }
        const double f = t.f + ecart;
        double v = 0;
        for (size_t k = 0; k < t.harmoniques.size(); ++k) v += t.harmoniques[k] * std::sin((k + 1) * phase);
        phase += 2 * kPi * f / t.taux;
        if (phase > 2 * kPi * 1000) phase = std::fmod(phase, 2 * kPi);
        if (t.souffle > 0) {
            filtre += (1 - t.lissage) * (u(alea) - filtre);
            v += t.souffle * filtre;
        }
        s[i] = v * enveloppe(t, temps);
    }
    double pic = 0;
    for (double v : s) pic = std::max(pic, std::fabs(v));
    if (pic > 0)
        for (double& v : s) v *= t.volume / pic;
    return s;
}

void ecrire16(std::ostream& f, std::uint16_t v) { f.put(char(v & 0xff)); f.put(char(v >> 8)); }
void ecrire32(std::ostream& f, std::uint32_t v) { for (int i = 0; i < 4; ++i) f.put(char((v >> (8 * i)) & 0xff)); }

void ecrireWav(std::ostream& f, const std::vector<double>& s, double taux)
{
    const auto octets = static_cast<std::uint32_t>(s.size() * 2);
    f.write("RIFF", 4);
    ecrire32(f, 36 + octets);
    f.write("WAVEfmt ", 8);
    ecrire32(f, 16);
    ecrire16(f, 1);  // PCM
    ecrire16(f, 1);  // mono
    ecrire32(f, static_cast<std::uint32_t>(taux));
    ecrire32(f, static_cast<std::uint32_t>(taux * 2));
    ecrire16(f, 2);
    ecrire16(f, 16);
    f.write("data", 4);
    ecrire32(f, octets);
    for (double v : s) ecrire16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767))));
}

std::string fixe(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    std::string s(b);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// A graduation label: French decimal comma, no trailing zeros.
std::string etiquette(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", std::fabs(v) < 1e-12 ? 0.0 : v);
    std::string s(b);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

std::string echapper(const std::string& t)
{
    std::string r;
    for (char c : t) {
        if (c == '&') r += "&amp;";
        else if (c == '<') r += "&lt;";
        else if (c == '>') r += "&gt;";
        else r += c;
    }
    return r;
}

void ecrireCourbe(std::ostream& f, const std::vector<double>& s, double taux, double pic, const Options& o)
{
    const double debut = nombre(o, "debut", 0), duree = nombre(o, "duree", 0.02);
    const double w = nombre(o, "largeur", 300), h = nombre(o, "hauteur", 80);
    const std::string couleur = texte(o, "couleur", "#1f6fd1");
    const double epaisseur = nombre(o, "epaisseur", 1.5);
    const std::string axeX = texte(o, "axeX"), axeY = texte(o, "axeY");
    const bool axes = !axeX.empty() || o.count("graduations");
    const bool cadre = nombre(o, "cadre", 0) != 0;
    if (w <= 0 || h <= 0 || duree <= 0) throw Erreur{"bad curve size"};

    // Points: at most two a pixel, read from the samples (linearly between them).
    const int points = std::max(2, static_cast<int>(std::min(w * 2, duree * taux * 2)));
    std::ostringstream d;
    for (int i = 0; i <= points; ++i) {
        const double temps = debut + duree * i / points;
        const double pos = temps * taux;
        const auto k = static_cast<long>(std::floor(pos));
        double v = 0;
        if (k >= 0 && k + 1 < static_cast<long>(s.size())) v = s[k] + (s[k + 1] - s[k]) * (pos - k);
        const double x = w * i / points, y = -v / (pic > 0 ? pic : 1) * h * 0.45;
        d << (i ? " L" : "M") << fixe(x) << ' ' << fixe(y);
    }
    const double marge = axes ? 34 : epaisseur + 1;
    const double bas = h / 2 + (axes ? 30 : marge), haut = h / 2 + (axes ? 22 : marge);
    f << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << fixe(-marge) << ' ' << fixe(-haut) << ' '
      << fixe(w + 2 * marge) << ' ' << fixe(haut + bas) << "\" width=\"" << fixe(w + 2 * marge) << "\" height=\""
      << fixe(haut + bas) << "\">\n";
    if (cadre || axes)
        f << "  <rect x=\"" << fixe(-marge + 1) << "\" y=\"" << fixe(-haut + 1) << "\" width=\"" << fixe(w + 2 * marge - 2)
          << "\" height=\"" << fixe(haut + bas - 2) << "\" rx=\"6\" fill=\"#ffffff\" stroke=\"#6f8ea8\" stroke-width=\"1.5\"/>\n";
    if (axes) {
        const int n = std::max(1, static_cast<int>(nombre(o, "graduations", 5)));
        const double echelle = nombre(o, "echelleX", 1);
        const double yAxe = h / 2 + 4;
        f << "  <g stroke=\"#c9d3dc\" stroke-width=\"1\">\n";
        for (int i = 1; i <= n; ++i) f << "    <line x1=\"" << fixe(w * i / n) << "\" y1=\"" << fixe(-h / 2) << "\" x2=\""
                                       << fixe(w * i / n) << "\" y2=\"" << fixe(yAxe) << "\"/>\n";
        f << "  </g>\n";
        f << "  <line x1=\"0\" y1=\"0\" x2=\"" << fixe(w) << "\" y2=\"0\" stroke=\"#9aa5b1\" stroke-width=\"1\" stroke-dasharray=\"4 3\"/>\n";
        f << "  <g stroke=\"#1f2933\" stroke-width=\"1.5\" fill=\"none\" stroke-linecap=\"round\">\n";
        f << "    <path d=\"M0 " << fixe(yAxe) << " L" << fixe(w + 14) << ' ' << fixe(yAxe) << " M" << fixe(w + 8) << ' '
          << fixe(yAxe - 4) << " L" << fixe(w + 14) << ' ' << fixe(yAxe) << " L" << fixe(w + 8) << ' ' << fixe(yAxe + 4) << "\"/>\n";
        f << "    <path d=\"M0 " << fixe(yAxe) << " L0 " << fixe(-h / 2 - 10) << " M-4 " << fixe(-h / 2 - 4) << " L0 "
          << fixe(-h / 2 - 10) << " L4 " << fixe(-h / 2 - 4) << "\"/>\n";
        for (int i = 1; i <= n; ++i) f << "    <path d=\"M" << fixe(w * i / n) << ' ' << fixe(yAxe - 3) << " L" << fixe(w * i / n)
                                       << ' ' << fixe(yAxe + 3) << "\"/>\n";
        f << "  </g>\n";
        f << "  <g font-family=\"DejaVu Sans\" font-size=\"10\" fill=\"#1f2933\" text-anchor=\"middle\">\n";
        for (int i = 0; i <= n; ++i)
            f << "    <text x=\"" << fixe(w * i / n) << "\" y=\"" << fixe(yAxe + 14) << "\">" << etiquette(echelle * i / n) << "</text>\n";
        if (!axeX.empty())
            f << "    <text x=\"" << fixe(w) << "\" y=\"" << fixe(yAxe + 25) << "\" text-anchor=\"end\">" << echapper(axeX) << "</text>\n";
        if (!axeY.empty())
            f << "    <text x=\"6\" y=\"" << fixe(-h / 2 - 8) << "\" text-anchor=\"start\">" << echapper(axeY) << "</text>\n";
        f << "  </g>\n";
    }
    f << "  <path d=\"" << d.str() << "\" fill=\"none\" stroke=\"" << couleur << "\" stroke-width=\"" << fixe(epaisseur)
      << "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"/>\n";
    f << "</svg>\n";
}

// The same curve as numbers, for code that draws it itself: `points` + 1
// values of y (pixels, downwards) evenly over `duree`, 20 a line.
void ecrireDonnees(std::ostream& f, const std::vector<double>& s, double taux, double pic, const Options& o)
{
    const double debut = nombre(o, "debut", 0), duree = nombre(o, "duree", 0.02);
    const double h = nombre(o, "hauteur", 80);
    const int points = static_cast<int>(nombre(o, "points", 1000));
    if (points < 1 || points > 1000000 || duree <= 0) throw Erreur{"bad curve size"};
    for (int i = 0; i <= points; ++i) {
        const double pos = (debut + duree * i / points) * taux;
        const auto k = static_cast<long>(std::floor(pos));
        double v = 0;
        if (k >= 0 && k + 1 < static_cast<long>(s.size())) v = s[k] + (s[k + 1] - s[k]) * (pos - k);
        char b[32];
        std::snprintf(b, sizeof b, "%.2f", -v / (pic > 0 ? pic : 1) * h * 0.45 + 0.0);
        f << b << ((i + 1) % 20 == 0 ? '\n' : ' ');
    }
    f << '\n';
}

// The table's text, read as the program reads an asset: a regular file, capped.
std::string lireFichierTable(const std::string& chemin)
{
    struct stat st {};
    if (::stat(chemin.c_str(), &st) != 0) throw Erreur{"cannot read: " + std::string(std::strerror(errno))};
    if (!S_ISREG(st.st_mode)) throw Erreur{"not a regular file"};
    if (st.st_size > kTailleTableMax) throw Erreur{"larger than " + std::to_string(kTailleTableMax) + " bytes"};
    std::ifstream in(chemin, std::ios::binary);
    if (!in) throw Erreur{"cannot read"};
    std::string t(static_cast<size_t>(st.st_size), '\0');
    in.read(t.data(), static_cast<std::streamsize>(t.size()));
    t.resize(static_cast<size_t>(in.gcount()));
    return t;
}

std::vector<Ligne> lireLignes(const std::string& texteTable, int& numero)
{
    std::vector<Ligne> lignes;
    std::istringstream in(texteTable);
    std::string l;
    numero = 0;
    while (std::getline(in, l)) {
        ++numero;
        if (!l.empty() && l.back() == '\r') l.pop_back();
        // A comment starts at a '#' that begins a word outside quotes.
        bool dans = false;
        for (size_t i = 0; i < l.size(); ++i) {
            if (l[i] == '"') dans = !dans;
            if (!dans && l[i] == '#' && (i == 0 || l[i - 1] == ' ' || l[i - 1] == '\t')) {
                l.resize(i);
                break;
            }
        }
        auto m = mots(l);
        if (m.empty()) continue;
        if (m.size() < 2) throw Erreur{"a name is missing"};
        Ligne li{m[0], m[1], {}, numero};
        if (li.genre != "son" && li.genre != "signal" && li.genre != "courbe")
            throw Erreur{"unknown line kind " + li.genre + " (son, signal or courbe)"};
        for (size_t i = 2; i < m.size(); ++i) {
            auto eg = m[i].find('=');
            if (eg == std::string::npos || eg == 0) throw Erreur{"not an option key=value: " + m[i]};
            const std::string cle = m[i].substr(0, eg);
            if (li.options.count(cle)) throw Erreur{"key " + cle + " given twice"};
            li.options[cle] = m[i].substr(eg + 1);
        }
        const bool nomSur = li.nom.find('/') == std::string::npos && li.nom.find("..") == std::string::npos &&
                            li.nom.find('\\') == std::string::npos && li.nom[0] != '.';
        if (!nomSur) throw Erreur{"bad name " + li.nom};
        lignes.push_back(std::move(li));
    }
    return lignes;
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: synthese TABLE OUTDIR\n";
        return 2;
    }
    const std::string table = argv[1], dossier = argv[2];
    struct stat st {};
    if (::stat(dossier.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        std::cerr << dossier << ": not a folder\n";
        return 1;
    }
    // Every line is checked before anything is made; then each file is made
    // and written beside its place, renamed over it once whole.
    int numero = 0;
    try {
        const std::string texteTable = lireFichierTable(table);
        const std::vector<Ligne> lignes = lireLignes(texteTable, numero);
        std::map<std::string, Table> tables;
        for (const Ligne& li : lignes) {
            numero = li.numero;
            if (li.genre == "courbe") {
                verifierOptions(li.options, clesCourbe());
                if (!tables.count(texte(li.options, "source")))
                    throw Erreur{"unknown source " + texte(li.options, "source") + " (a son or signal line above)"};
            } else {
                tables[li.nom] = lireTable(li.options);
            }
        }
        for (const Ligne& li : lignes) {
            numero = li.numero;
            std::ostringstream f(std::ios::binary);
            if (li.genre == "son" || li.genre == "signal") {
                const Table& t = tables[li.nom];
                const auto s = synthetiser(t);
                if (std::none_of(s.begin(), s.end(), [](double v) { return v != 0; })) throw Erreur{"the sound is silent"};
                if (li.genre == "signal") continue;
                ecrireWav(f, s, t.taux);
            } else {
                Table t = tables[texte(li.options, "source")];
                double pic = 0;
                for (double v : synthetiser(t)) pic = std::max(pic, std::fabs(v));
                if (li.options.count("f")) t.f = nombre(li.options, "f", t.f);
                const auto s = synthetiser(t);
                const bool donnees = li.nom.size() > 4 && li.nom.compare(li.nom.size() - 4, 4, ".txt") == 0;
                if (donnees) ecrireDonnees(f, s, t.taux, pic, li.options);
                else ecrireCourbe(f, s, t.taux, pic, li.options);
            }
            const std::string octets = f.str();
            const std::string chemin = dossier + "/" + li.nom, provisoire = chemin + ".part";
            bool ok = false;
            {
                std::ofstream sortie(provisoire, std::ios::binary | std::ios::trunc);
                ok = sortie && sortie.write(octets.data(), static_cast<std::streamsize>(octets.size())) && sortie.flush();
            }
            if (!ok || std::rename(provisoire.c_str(), chemin.c_str()) != 0) {
                std::remove(provisoire.c_str());
                throw Erreur{"cannot write " + chemin};
            }
        }
    } catch (const Erreur& e) {
        std::cerr << table << ":" << numero << ": " << e.quoi << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << table << ":" << numero << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

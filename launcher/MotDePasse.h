#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// The teacher password is never kept in the clear: the build setting holds a
// salted PBKDF2-HMAC-SHA256 key, written "iterations$salt_hex$key_hex".
namespace lab::motdepasse {

struct Empreinte {
    int iterations = 0;
    QByteArray sel;
    QByteArray cle;
};

inline constexpr int kIterationsParDefaut = 200000;
inline constexpr int kIterationsMax = 10000000;
inline constexpr int kTailleSel = 16;
// The salts a setting may hold, in bytes.
inline constexpr int kTailleSelMin = 8;
inline constexpr int kTailleSelMax = 64;
inline constexpr int kTailleCle = 32;

// PBKDF2 with HMAC-SHA256 (RFC 8018, OpenSSL's libcrypto), `longueur` bytes
// of key; empty if libcrypto fails. It takes the time of its iterations: the
// launcher runs it off the display (PanneauProfesseur).
QByteArray pbkdf2Sha256(const QByteArray& motDePasse, const QByteArray& sel, int iterations, int longueur);

// Reads the text form; nothing when it is malformed (lowercase hex only,
// a salt of at least 8 bytes, a 32-byte key, 1 to kIterationsMax iterations).
std::optional<Empreinte> lireEmpreinte(const QString& texte);
QString ecrireEmpreinte(const Empreinte& e);

// A fresh random salt from the system's source.
Empreinte creerEmpreinte(const QString& motDePasse, int iterations = kIterationsParDefaut);

// Exact check: the typed text's UTF-8 bytes, capitals and blanks included.
bool verifier(const QString& motDePasse, const Empreinte& e);

// Compares two byte strings in a time that depends on their lengths only
// (libcrypto's CRYPTO_memcmp).
bool egauxTempsConstant(const QByteArray& a, const QByteArray& b);

}

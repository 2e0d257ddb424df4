#pragma once
#include <QString>
#include <QStringList>

namespace lab::lanceur {

// The launcher's two settings, fixed when the program is built
// (LAB_TEACHER_PASSWORD_HASH and LAB_SITE_ADDRESS, see README).
struct Reglages {
    // The teacher password as "iterations$salt_hex$key_hex" (PBKDF2-HMAC-SHA256).
    QString empreinteMotDePasse;
    // The publisher's site, ending in "/"; the worksheet indexes lie below it.
    QString adresseSite;

    static Reglages compiles();

    // What is wrong with the two settings, one line each; empty when both are
    // of their form. The build runs the same check (tools/reglages) and
    // refuses a setting the launcher would refuse.
    QStringList erreurs() const;
};

}

#pragma once
#include <QString>

namespace lab::lanceur {

// The launcher's two settings, fixed when the program is built
// (LAB_TEACHER_PASSWORD_HASH and LAB_SITE_ADDRESS, see README).
struct Reglages {
    // The teacher password as "iterations$salt_hex$key_hex" (PBKDF2-HMAC-SHA256).
    QString empreinteMotDePasse;
    // The publisher's site, ending in "/"; the worksheet indexes lie below it.
    QString adresseSite;

    static Reglages compiles();
};

}

// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the status says of each router answer, and which addresses need no router.
#include <gtest/gtest.h>

#include "netio/port_mapping.h"

namespace korvalis {
namespace {

// Checks the status texts and the address rules by direct calls, with no router or network behind
// them. One RouterResult goes through the whole first test with only some fields changed between
// checks, so what earlier steps set is still in it later. The other two tests feed fixed address
// lists, chosen at the edges of the ranges.
TEST(RouterText, SaysTheAddressToGiveOrWhyThereIsNone) {
    RouterResult r;
    EXPECT_EQ(RouterText(r, 33247), QString());
    r.outcome = RouterOutcome::Mapped;
    r.external = "81.2.69.1";
    r.externalPort = 40000;  // a NAT-PMP router may give another outside port
    EXPECT_EQ(RouterText(r, 33247), "Adresa pentru internet: 81.2.69.1 : 40000");
    r.outcome = RouterOutcome::SharedAddress;
    r.external = "100.64.3.7";
    EXPECT_EQ(RouterText(r, 33247),
              "Routerul are adresa privata sau impartita 100.64.3.7: din internet nu se ajunge "
              "aici; jucati in aceeasi retea");
    r.outcome = RouterOutcome::Conflict;
    EXPECT_EQ(RouterText(r, 33247),
              "Portul 33247 este deschis in router spre alt calculator: alegeti alt port");
    r.outcome = RouterOutcome::Refused;
    EXPECT_TRUE(
        RouterText(r, 2000).endsWith("deschideti portul 2000 de mana in router, sau "
                                     "jucati in aceeasi retea"));
}

TEST(RouterText, PrivateAndSharedAddressesAreNoInternetAddresses) {
    const struct {
        const char* address;
        bool privateOrShared;
    } cases[] = {
        {"10.1.2.3", true},        {"172.16.0.1", true},   {"172.31.255.255", true},
        {"172.32.0.1", false},     {"192.168.1.1", true},  {"100.64.0.1", true},
        {"100.127.255.254", true}, {"100.128.0.1", false}, {"81.2.69.1", false},
        {"0.0.0.0", true},         {"127.0.0.1", true},    {"169.254.1.1", true},
        {"2001:db8::1", false},    {"fd00::1", true},      {"fe80::1", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPrivateOrShared(QHostAddress(c.address)), c.privateOrShared) << c.address;
    // A null address counts as private.
    EXPECT_TRUE(IsPrivateOrShared(QHostAddress()));
}

TEST(RouterText, OnlyGlobalIpv6AddressesAreShownAsInternetAddresses) {
    // 2a02::7 comes twice but is expected once, in first-seen order; the IPv4-mapped address is
    // left out although the IPv4 address inside it is public.
    const QList<QHostAddress> local = {
        QHostAddress("192.168.77.10"), QHostAddress("::1"),
        QHostAddress("fe80::1"),       QHostAddress("fd12::5"),
        QHostAddress("2a02::7"),       QHostAddress("::ffff:81.2.69.1"),
        QHostAddress("2a02::7"),       QHostAddress("2001:db8::9"),
        QHostAddress("2001:db8::a")};
    EXPECT_EQ(GlobalIpv6Addresses(local), (QStringList{"2a02::7", "2001:db8::9"}));
}

}  // namespace
}  // namespace korvalis

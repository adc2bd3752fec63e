#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The XMP packet of a JPEG lives in an APP1 segment after the identifier "http://ns.adobe.com/xap/1.0/"
// and a zero byte. Readers that prefer XMP show its Dublin Core title, description, subject
// (keywords) and creator: after a save those must say what the IPTC and XP fields say.
namespace PaquetXmp {

// True when the whole segment (FF E1, length, payload) holds the main XMP packet.
bool estSegmentXmp(const QByteArray& segment);

// The values to mirror. An absent value leaves its property as it is; an empty one removes it.
struct ProprietesDublinCore {
    std::optional<QString> titre;         // dc:title, x-default
    std::optional<QString> description;   // dc:description, x-default
    std::optional<QStringList> sujets;    // dc:subject, a bag of keywords
    std::optional<QStringList> createurs; // dc:creator, an ordered list
};

// The packet (the XML text, UTF-8) with those properties replaced; every other property, comment and
// namespace stays as it was. The padding before the packet's end is shortened or lengthened so that
// the packet keeps its size when it can. Empty when the text is not an XMP packet this can edit.
QByteArray mettreAJour(const QByteArray& paquet, const ProprietesDublinCore& proprietes);

// The same on a whole APP1 segment; empty when it is not an XMP segment or cannot be edited.
QByteArray mettreAJourSegment(const QByteArray& segment, const ProprietesDublinCore& proprietes);

} // namespace PaquetXmp

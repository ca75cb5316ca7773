/*
 * Answers what stands before a token by scanning on from where the last question stopped, with the
 * progress kept in c.memo. Ends that only grow therefore cost one pass over the text in all. An
 * earlier end restarts the item and announcer scans from token 0, while the meaning scan keeps its
 * place and asks MeaningBefore, and the character count walks back.
 */
#include "rule_memo.h"

const ItemsScan &ItemsBefore(const NoteContext &c, int32_t end) {
    ItemsScan &scan = c.memo->items;
    if (scan.next > end) scan = ItemsScan{0, 0, kNone, 0};  // asked about an earlier token
    for (int32_t i = scan.next; i < end; ++i) {
        const ReadToken &t = c.tokens[i];
        if (scan.first != kNone && t.reading == kReadClosedNothing) ++scan.closedNothing;
        bool item = t.reading == kReadFrame || t.kind == kByteLetter || t.reading == kReadOpened ||
                    (t.reading == kReadRangeEnd && t.link == kNoToken);
        if (!item) continue;
        // Closings are counted only once first is set, so those between the mark and this range's
        // end are added here, after the fact.
        if (scan.items++ == 0 && t.reading == kReadRangeEnd) {  // a range from nothing: from its mark
            scan.first = Linked(t.with);
            for (int32_t between = scan.first + 1; between < i; ++between)
                scan.closedNothing += c.tokens[between].reading == kReadClosedNothing ? 1 : 0;
        } else if (scan.items == 1) {
            scan.first = i;
        }
        // The group is one item: its ')' stands before end, as no group is open at a ')' that
        // closes nothing, the only token this is asked about.
        if (t.reading == kReadOpened && t.link != kNoToken && t.link < end) i = t.link;
    }
    // An end below 0 leaves next at 0, the lowest token a scan may start from.
    if (scan.next < end) scan.next = end;
    return scan;
}

int32_t AnnouncerBefore(const NoteContext &c, int32_t end) {
    AnnouncerScan &scan = c.memo->announcer;
    if (scan.next > end) scan = AnnouncerScan{0, kNone};
    for (int32_t i = scan.next; i < end; ++i)
        if (c.tokens[i].kind == kByteLetter || c.tokens[i].kind == kByteCountMark) scan.last = i;
    if (scan.next < end) scan.next = end;
    return scan.last;
}

int32_t LastMeaningBefore(const NoteContext &c, int32_t end) {
    MeaningScan &scan = c.memo->meaning;
    // The scan stays at its furthest token, so the next later end goes on from there.
    if (scan.next > end) return MeaningBefore(c, end);  // asked about an earlier token
    for (int32_t i = scan.next; i < end; ++i) {
        if (!HasMeaning(c.tokens[i])) continue;
        scan.last = i;
        if (scan.first == kNone) scan.first = i;
    }
    scan.next = end;
    return scan.last;
}

bool NoMeaningBefore(const NoteContext &c, int32_t end) {
    MeaningScan &scan = c.memo->meaning;
    // Once found, the first meaning answers for any end: with first at 3, end 3 gives true and end
    // 4 false.
    if (scan.first != kNone) return scan.first >= end;
    return LastMeaningBefore(c, end) == kNone;
}

int32_t CharacterOf(const NoteContext &c, int32_t i) {
    // Going forward adds the token left behind, going back subtracts the token stepped onto. With
    // tokens of 1 and 2 characters, token 2 starts at 1 + 1 + 2 = 4, and back at token 1 it is 2.
    CharacterScan &scan = c.memo->character;
    while (scan.token < i) scan.character += CharactersOf(c, scan.token++);
    while (scan.token > i) scan.character -= CharactersOf(c, --scan.token);
    return scan.character;
}

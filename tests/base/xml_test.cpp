/*
 * Checks that XML documents survive saving and loading, and that errors pass quietly through
 * chained calls. A node that was not found is simply invalid, and reading from it leaves the
 * caller's value as it was.
 */
#include "base/os/xml.h"
#include "tests/support/test_storage.h"

#include <gmock/gmock.h>

namespace os {
namespace {

std::u16string attribute(const XmlNode& document) {
    // Stays in place if the document, either element or the attribute is missing, so one
    // comparison covers each of these failures.
    std::u16string value = u"<none>";
    xml_read_attribute(xml_find_child(xml_find_child(document, u"A"), u"B"), u"v", value);
    return value;
}

TEST(Xml, WhateverIsSavedLoadsAgain) {
    const test::TestStorage storage;
    // Plain line breaks and tabs in an attribute would be read back as spaces, and U+0001 is not
    // allowed in XML 1.0 at all, yet both must return intact. Half a surrogate pair cannot be
    // encoded and becomes U+FFFD.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"<&\"'> Я\U0001F514", u"<&\"'> Я\U0001F514"},
        {u" \t\r\n\x01 ", u" \t\r\n\x01 "},
        {u"half \xD800", u"half \uFFFD"},
    };
    for (const auto& [saved, loaded] : cases) {
        const XmlNode document = xml_create_document();
        const XmlNode element = xml_append_child(xml_append_child(document, u"A"), u"B");
        ASSERT_TRUE(xml_write_attribute(element, u"v", saved));

        // These calls are refused and must leave the document as it was, since it is saved and
        // compared afterwards.
        EXPECT_FALSE(xml_append_child(document, u"SecondRoot").is_valid());
        EXPECT_FALSE(xml_append_child(element, u"not a name").is_valid());
        EXPECT_FALSE(xml_set_attribute(document, u"v", saved));
        EXPECT_FALSE(xml_save(element, u"%app_path%/a.xml"));
        EXPECT_FALSE(xml_save(document, u"\\missing\\a.xml"));

        ASSERT_TRUE(xml_save(document, u"%app_path%/a.xml"));
        EXPECT_EQ(attribute(xml_load(u"%app_path%/a.xml")), loaded);
    }
}

TEST(Xml, ABrokenDocumentEndsInEmptyValues) {
    // The text is already UTF-16, so the declared encoding must be ignored.
    EXPECT_EQ(attribute(xml_parse(u"<?xml version='1.0' encoding='latin1'?><A><B v='ä'/></A>")),
              u"ä");
    // Four of these are not well-formed: empty, unclosed, with a second root, with text behind the
    // root. The last one is, but names are matched by case.
    for (const auto* text : {u"", u"<A><B v='1'/>", u"<A><B v='1'/></A><A/>", u"<A><B v='1'/></A>x",
                             u"<A><b v='1'/></A>"})
        EXPECT_EQ(attribute(xml_parse(text)), u"<none>");
    EXPECT_EQ(attribute(xml_load(u"\\missing.xml")), u"<none>");
}

} // namespace
} // namespace os

// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The title block at the top of a main screen, the caption above a group, and a row of rating stars.
//
//   PageHeader{localized("Top Charts"), {.suffix = region.name, .subtitle = updatedText, .trailing =
//   toolbar}} SectionLabel{localized("Movers")} StarRating{app.averageRating, 11}

#include "ui/kit/View.h"

#include <QString>
#include <array>
#include <optional>

namespace tavlin::kit {

struct PageHeaderParts {
    std::optional<QString> suffix = {};
    std::optional<QString> subtitle = {};
    std::optional<View> trailing = {};
};

class PageHeader {
public:
    explicit PageHeader(QString title, PageHeaderParts parts = {})
        : title_(std::move(title))
        , parts_(std::move(parts)) {}
    QWidget* build() const;

private:
    QString title_;
    PageHeaderParts parts_;
};

class SectionLabel {
public:
    explicit SectionLabel(QString title)
        : title_(std::move(title)) {}
    QWidget* build() const;

private:
    QString title_;
};

enum class StarFill { full, half, empty };
// Star i shows full from 0.75 of a star above i, half from 0.25, else empty; NaN shows none.
std::array<StarFill, 5> starFills(double rating);
// The rating as read aloud: one decimal place ("4.0").
QString ratingAccessibleText(double rating);

class StarRating {
public:
    StarRating(double rating, qreal size)
        : rating_(rating)
        , size_(size) {}
    QWidget* build() const;

private:
    double rating_;
    qreal size_;
};

} // namespace tavlin::kit

// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once

class ChildHome;

// Fills a child's home with what a user gathers over a year, through the program's own stores: 500
// favourites, 100 saved reports (20 research missions and 80 Treasure reports of 200 reviews each) and
// 500,000 rows of rank history. Returns whether everything was written.
bool seedLargeHome(const ChildHome& home);

// Fills a child's home with a year of rank history, as a user who watches every chart gathers it: the free,
// paid and grossing charts of every storefront, a batch of 200 apps a day for 365 days (38 million rows),
// kept for a year. Written straight into the program's own table; returns whether it was.
bool seedYearOfHistory(const ChildHome& home);

-- docres.dat: Document resources.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "docres" (
  "RESID"              INTEGER,
  "ITEMID"             INTEGER,
  "CONTENT"            TEXT
);

CREATE UNIQUE INDEX "docres$" ON "docres" ("RESID", "ITEMID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('docres$', '', 1, 1, 3);

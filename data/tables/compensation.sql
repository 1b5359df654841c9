-- compensation.dat: Claims paid.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "compensation" (
  "ID"                 INTEGER,
  "POLICEID"           INTEGER,
  "CLAIMDATE"          DATE,
  "AMOUNT"             NUMERIC(12,2),
  "REASON"             VARCHAR(200)
);

CREATE UNIQUE INDEX "compensation$" ON "compensation" ("ID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('compensation$', '', 1, 1, 3);
CREATE INDEX "compensation$POLICE" ON "compensation" ("POLICEID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('compensation$POLICE', 'POLICE', 2, 0, 3);

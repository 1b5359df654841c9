-- payment.dat: Payments on policies.
-- Built into one SQLite file by "formtrak-refdata build-demo"; the index
-- names, primary flags and compression live in "_indexes" (see docs/refdata-sqlite.md).

CREATE TABLE "payment" (
  "ID"                 INTEGER,
  "POLICEID"           INTEGER,
  "PAYDATE"            DATE,
  "AMOUNT"             NUMERIC(12,2)
);

CREATE UNIQUE INDEX "payment$" ON "payment" ("ID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('payment$', '', 1, 1, 3);
CREATE INDEX "payment$POLICE" ON "payment" ("POLICEID");
INSERT INTO "_indexes" (sqlname, name, position, isprimary, compression) VALUES ('payment$POLICE', 'POLICE', 2, 0, 3);
